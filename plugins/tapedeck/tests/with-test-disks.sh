#!/bin/sh
# with-test-disks.sh <folder> <command...>
# Runs the command with file systems of its own mounted below the folder in
# a private mount namespace, named in ZS_TEST_DISKS: "small" (8 MiB, less
# than a recording's reserve), "readonly" and "entries" (room for few
# files). Where the system allows no such namespace the command runs without
# them (and the test that needs them says it was skipped).
folder=$1
shift
mkdir -p "$folder/small" "$folder/readonly" "$folder/entries"
if unshare --user --map-root-user --mount true 2>/dev/null; then
    exec unshare --user --map-root-user --mount /bin/sh -c '
        mount -t tmpfs -o size=8m tmpfs "$0/small" &&
        mount -t tmpfs -o size=8m,ro tmpfs "$0/readonly" &&
        mount -t tmpfs -o size=256m,nr_inodes=16 tmpfs "$0/entries" &&
        ZS_TEST_DISKS="$0" exec "$@"' "$folder" "$@"
fi
exec "$@"
