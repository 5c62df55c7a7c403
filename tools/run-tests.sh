#!/usr/bin/env bash
# What CI runs: checks the formatting, builds everything with warnings as
# errors and runs every test; then builds the parts without widgets with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer and runs their tests
# (so that CI also notices code that only GCC compiles).
# The ThreadSanitizer run is tools/run-tsan.sh (too slow for CI's time budget).
# ZS_CMAKE_ARGS, if set, holds cmake arguments added to both configurations.
# Set it only where the set-up command is not run first: other arguments than
# the set-up's mean a build of their own.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
read -ra extra <<<"${ZS_CMAKE_ARGS:-}"

"$src/tools/check-format.sh"

"$src/tools/build.sh" "$src/build" "${extra[@]}"
(cd "$src/build" && ctest --output-on-failure -j "$jobs")

"$src/tools/build.sh" "$src/build-asan" -DZS_WITH_WIDGETS=OFF -DZS_WITH_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DZS_SANITIZE=address,undefined -DZS_WERROR=ON "${extra[@]}"
(cd "$src/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs" -LE no-sanitizer)
