#!/usr/bin/env bash
# Configures and builds one configuration with Ninja and ccache.
#   tools/build.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$src/build}
shift || true
export CCACHE_BASEDIR="$src"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
cmake -S "$src" -B "$build" -G Ninja "$@"
cmake --build "$build"
