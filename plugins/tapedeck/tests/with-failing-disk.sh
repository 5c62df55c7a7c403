#!/bin/sh
# with-failing-disk.sh <folder> <command...>
# Runs the command with two ext4 file systems of its own (loop-mounted
# images of 256 MiB below the folder, room beyond the recording's reserve of
# free space, in a private mount namespace): <folder>/failing, named in
# ZS_FAILING_DISK, fails as a real disk does when the test writes to
# ZS_FAILING_DISK_ERROR (the file system's error trigger: it turns
# read-only), its image named in ZS_FAILING_DISK_IMAGE (for a test that
# looks at what the disk holds, as the next mount finds it); <folder>/stalling, named in ZS_STALLING_DISK, stalls when the
# test freezes it (FIFREEZE). The disks are thawed, unmounted and removed
# afterwards. Where the system allows no loop mount (no root, no ext4, no
# loop devices) the command runs without them (and the tests that need them
# say they were skipped).
folder=$1
shift
images="$folder/failing.img.$$ $folder/stalling.img.$$"
mkdir -p "$folder/failing" "$folder/stalling"
made=yes
for image in $images; do
    truncate -s 256M "$image" 2>/dev/null && mkfs.ext4 -q -F "$image" >/dev/null 2>&1 || made=
done
if [ "$(id -u)" = 0 ] && [ -n "$made" ] && [ -e /dev/loop-control ] && unshare --mount true 2>/dev/null; then
    unshare --mount /bin/sh -c '
        folder=$1 failing=$2 stalling=$3
        shift 3
        mount --make-rprivate / 2>/dev/null
        if mount -o loop,errors=remount-ro "$failing" "$folder/failing" 2>/dev/null &&
            mount -o loop "$stalling" "$folder/stalling" 2>/dev/null; then
            device=$(findmnt -n -o SOURCE "$folder/failing")
            ZS_FAILING_DISK="$folder/failing" ZS_FAILING_DISK_ERROR="/sys/fs/ext4/${device##*/}/trigger_fs_error" \
                ZS_FAILING_DISK_IMAGE="$failing" ZS_STALLING_DISK="$folder/stalling" "$@"
            status=$?
            fsfreeze -u "$folder/stalling" 2>/dev/null
            umount "$folder/stalling" "$folder/failing"
        else
            umount "$folder/failing" 2>/dev/null
            "$@"
            status=$?
        fi
        exit $status' sh "$folder" $images "$@"
    status=$?
    rm -f $images
    exit $status
fi
rm -f $images
exec "$@"
