#!/usr/bin/env bash
# Configures and builds one configuration with Ninja and ccache (the ccache
# settings come with the configuration, see cmake/ZsCcache.cmake).
#   tools/build.sh [build-dir] [extra cmake arguments...]
# Warnings are errors unless the extra arguments say otherwise: the README's
# set-up and test commands build the same folder with the same flags, so the
# second finds nothing to do.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$src/build}
shift || true
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
cmake -S "$src" -B "$build" -G Ninja -DZS_WERROR=ON "$@"
cmake --build "$build"
