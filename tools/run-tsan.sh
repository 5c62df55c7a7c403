#!/usr/bin/env bash
# Builds the parts without widgets with ThreadSanitizer and runs their tests.
#   tools/run-tsan.sh [build-dir]
# tools/tsan.supp holds suppressions for races inside outside libraries only.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$src/build-tsan}
jobs=$(nproc)

"$src/tools/build.sh" "$build" -DZS_WITH_WIDGETS=OFF -DZS_WITH_BENCH=OFF \
    -DZS_SANITIZE=thread -DZS_WERROR=ON
(cd "$build" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$src/tools/tsan.supp" \
    ctest --output-on-failure -j "$jobs" -LE no-sanitizer)
