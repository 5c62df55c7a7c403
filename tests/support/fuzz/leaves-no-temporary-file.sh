#!/bin/sh
# leaves-no-temporary-file.sh <command...>
# Runs the command with an empty folder of its own as TMPDIR and fails when
# the command fails or leaves anything in that folder (a program removes its
# scratch files itself, also where it ends by returning from main).
folder=$(mktemp -d) || exit 1
TMPDIR=$folder "$@"
status=$?
left=$(ls -A "$folder")
rm -rf "$folder"
if [ -n "$left" ]; then
    echo "left in the temporary folder: $left"
    exit 1
fi
exit $status
