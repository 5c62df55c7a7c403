#!/usr/bin/env bash
# Installs every Debian package the build and the tests need.
# The Debian package lists live in tools/deps/*.txt (npm.txt excepted, it lists
# npm packages), one package a line, '#' starts a comment.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
lists=$(ls "$here"/deps/*.txt | grep -v '/npm\.txt$')
# shellcheck disable=SC2086
packages=$(cat $lists | sed -e 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $packages
# Node-side dependencies of the welcome view's QML (none yet when tools/deps/npm.txt is absent)
if [ -s "$here/deps/npm.txt" ]; then
  "$here/install-npm-deps.sh"
fi
