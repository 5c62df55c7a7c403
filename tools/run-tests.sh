#!/usr/bin/env bash
# Builds everything and runs every test; then builds the parts without widgets
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs their tests.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$src/tools/build.sh" "$src/build"
(cd "$src/build" && ctest --output-on-failure -j "$jobs")

"$src/tools/build.sh" "$src/build-asan" -DZS_WITH_WIDGETS=OFF -DZS_WITH_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug -DZS_SANITIZE=address,undefined
(cd "$src/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs" -LE no-sanitizer)
