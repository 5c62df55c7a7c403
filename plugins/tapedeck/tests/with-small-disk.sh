#!/bin/sh
# with-small-disk.sh <folder> <command...>
# Runs the command with a 24 MiB file system of its own mounted on the folder
# in a private mount namespace, named in ZS_SMALL_DISK. Where the system
# allows no such namespace the command runs without it (and the test that
# needs it says it was skipped).
folder=$1
shift
if unshare --user --map-root-user --mount true 2>/dev/null; then
    exec unshare --user --map-root-user --mount /bin/sh -c \
        'mount -t tmpfs -o size=24m tmpfs "$0" && ZS_SMALL_DISK="$0" exec "$@"' "$folder" "$@"
fi
exec "$@"
