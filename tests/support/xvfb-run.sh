#!/usr/bin/env bash
# Runs a command on a virtual X server of its own:
#   xvfb-run.sh [-a] [-s "server arguments"] command [arguments...]
# as xvfb-run -a does, but safe when CTest starts many at the same moment.
# xvfb-run -a picks the first display number without a lock file and only
# then starts the server, so two runs can pick the same number: the second
# server fails and its command runs on the first one's display. Here the
# server itself takes the display (it makes its lock file atomically) and
# says which one it got once it accepts clients; a number taken meanwhile
# makes the server fail, and the next number is tried.
set -u
server_args=""
while [ $# -gt 0 ]; do
    case "$1" in
    -a) shift ;;
    -s)
        server_args=$2
        shift 2
        ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || {
    echo "usage: $0 [-a] [-s \"server arguments\"] command [arguments...]" >&2
    exit 2
}

dir=$(mktemp -d)
server=""
# Signals the server only while it runs: once it has ended (the command may
# end it, as a session that ends) its process id is free, and on a busy
# machine another process (another test's window manager or server) may
# carry it by now.
cleanup() {
    if [ -n "$server" ]; then
        if jobs -rp | grep -qx "$server"; then
            kill "$server" 2>/dev/null
        fi
        wait "$server" 2>/dev/null
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

export XAUTHORITY=$dir/Xauthority
cookie=$(mcookie)
mkfifo "$dir/ready"
display=""
for n in $(seq 99 500); do
    [ -e "/tmp/.X$n-lock" ] && continue
    xauth -q add ":$n" . "$cookie" 2>/dev/null
    # shellcheck disable=SC2086 # the server arguments are words
    Xvfb ":$n" $server_args -nolisten tcp -auth "$XAUTHORITY" -displayfd 3 3>"$dir/ready" 2>"$dir/server.log" &
    server=$!
    # The server writes its display number when it is ready, or ends
    # without a word when it could not take the display.
    read -r display <"$dir/ready"
    [ -n "$display" ] && break
    wait "$server" 2>/dev/null
    server=""
done
if [ -z "$display" ]; then
    echo "$0: no virtual X server could be started" >&2
    cat "$dir/server.log" >&2
    exit 1
fi

# The command may end the server itself (a session that ends): its process id.
DISPLAY=:$display ZS_XVFB_PID=$server "$@"
