#!/bin/sh
# with-failing-disk.sh <folder> <command...>
# Runs the command with an ext4 file system of its own (a loop-mounted
# image of 256 MiB below the folder, room beyond the recording's reserve of
# free space, in a private mount namespace) mounted on <folder>/disk and
# named in ZS_FAILING_DISK. The disk fails as a real one
# does when the test writes to ZS_FAILING_DISK_ERROR (the file system's
# error trigger: it turns read-only), and stalls when the test freezes it
# (FIFREEZE). The disk is thawed, unmounted and removed afterwards. Where
# the system allows no loop mount (no root, no ext4, no loop devices) the
# command runs without it (and the tests that need it say they were
# skipped).
folder=$1
shift
image="$folder/disk.img.$$"
disk="$folder/disk"
mkdir -p "$disk"
if [ "$(id -u)" = 0 ] && command -v mkfs.ext4 >/dev/null && [ -e /dev/loop-control ] &&
    truncate -s 256M "$image" 2>/dev/null && mkfs.ext4 -q -F "$image" >/dev/null 2>&1 &&
    unshare --mount true 2>/dev/null; then
    unshare --mount /bin/sh -c '
        image=$1 disk=$2
        shift 2
        mount --make-rprivate / 2>/dev/null
        if mount -o loop,errors=remount-ro "$image" "$disk" 2>/dev/null; then
            device=$(findmnt -n -o SOURCE "$disk")
            ZS_FAILING_DISK="$disk" ZS_FAILING_DISK_ERROR="/sys/fs/ext4/${device##*/}/trigger_fs_error" "$@"
            status=$?
            fsfreeze -u "$disk" 2>/dev/null
            umount "$disk"
        else
            "$@"
            status=$?
        fi
        exit $status' sh "$image" "$disk" "$@"
    status=$?
    rm -f "$image"
    exit $status
fi
rm -f "$image"
exec "$@"
