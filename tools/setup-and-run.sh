#!/usr/bin/env bash
# Installs what the build needs, builds, and starts the viewer.
#   tools/setup-and-run.sh [zeltoscope arguments...]
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$src/tools/install-deps.sh"
"$src/tools/build.sh" "$src/build"
exec "$src/build/bin/zeltoscope" "$@"
