#!/usr/bin/env bash
# Installs the JavaScript packages of tools/deps/npm.txt (one package@version a
# line, '#' starts a comment) into third_party/npm, where the build picks
# them up. Only the npm registry is contacted; package scripts are not run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix="$here/../third_party/npm"
packages=$(sed -e 's/#.*//' "$here/deps/npm.txt" | tr -s ' \t' '\n' | grep -v '^$' || true)
[ -n "$packages" ] || exit 0
if ! command -v npm >/dev/null; then
  echo "install-npm-deps: npm is missing (Debian package npm)" >&2
  exit 1
fi
mkdir -p "$prefix"
# shellcheck disable=SC2086
npm install --prefix "$prefix" --no-save --ignore-scripts --no-audit --no-fund --omit=dev $packages
