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
  # Machines that come with Node.js bring their own npm; a plain Debian
  # machine gets Debian's.
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends npm
fi
mkdir -p "$prefix"
# The versions are pinned: a package already in npm's cache is taken from
# there without asking the registry (which costs minutes without a network).
# shellcheck disable=SC2086
npm install --prefix "$prefix" --no-save --ignore-scripts --no-audit --no-fund --omit=dev --prefer-offline $packages
