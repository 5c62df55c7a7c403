#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what .clang-format makes of it.
#   tools/check-format.sh         check (CI)
#   tools/check-format.sh --fix   reformat in place
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$src"
format=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.c' '*.cc')
if [ "${1:-}" = "--fix" ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" -i
    exit 0
fi
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" --dry-run --Werror 2>/tmp/zs-format.$$; then
    grep -E '^[^ ].*: (error|warning):' /tmp/zs-format.$$ | cut -d: -f1 | sort -u | sed 's/^/needs formatting: /' >&2
    rm -f /tmp/zs-format.$$
    echo "Run tools/check-format.sh --fix and commit the result." >&2
    exit 1
fi
rm -f /tmp/zs-format.$$
echo "Formatting: all ${#files[@]} C++ files match .clang-format."
