#!/usr/bin/env bash
# Configures and builds one configuration with Ninja and ccache (the ccache
# settings come with the configuration, see cmake/ZsCcache.cmake).
#   tools/build.sh [build-dir] [extra cmake arguments...]
# Warnings are errors unless the extra arguments say otherwise: the README's
# set-up and test commands build the same folder with the same flags, so the
# second finds nothing to do. A folder already configured with the same
# arguments is not configured again (Ninja re-runs CMake itself when a
# CMakeLists.txt changes); configuring again would re-run every target's
# Qt code generators.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$src/build}
shift || true
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
args=(-G Ninja -DZS_WERROR=ON "$@")
stamp="$build/.zs-configure-arguments"
wanted=$(printf '%s\n' "$src" "${args[@]}")
if [ ! -f "$build/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$wanted" ]; then
    cmake -S "$src" -B "$build" "${args[@]}"
    printf '%s' "$wanted" >"$stamp"
fi
cmake --build "$build"
