#!/bin/bash
# Soak of the viewer under Xvfb, driven with real keys and clicks: four
# emulated cameras, two emulated GigE cameras and aravis's fake camera
# grabbing, two GigE cameras recording, while GigE cameras are unplugged and
# plugged back (ZELTO_GIGE_EMULATION_UNPLUGGED) and the fake camera pauses,
# dies and restarts. After a camera comes back it is reopened and grabs again
# (once with a new recording), as a user would. Everything runs in a private
# network namespace (needs root) with a private HOME.
#
#   tools/soak.sh <build dir> <output dir> [seconds, default 1200]
#
# Output: figures.txt (one line a minute: RSS, threads, recordings' sizes,
# Warning/Error lines so far), events.txt (what was done when, and how long
# the Camera menu took to open), viewer.log, shots/*.png, the recordings in
# home/. SOAK_DISPLAY (default :91) is used, with an Xvfb and openbox of its
# own when nothing serves it yet.
set -u
BUILD=$(realpath "${1:?build dir}")
OUT=$(realpath -m "${2:?output dir}")
DURATION=${3:-1200}
export DISPLAY=${SOAK_DISPLAY:-:91}
NS=zsoak$$
FAKE=$(command -v arv-fake-gv-camera-0.8)
mkdir -p "$OUT/home" "$OUT/unplug" "$OUT/shots"
cd "$OUT" || exit 1

log() { echo "$(date -u +%T) t=$(($(date +%s) - ${START:-$(date +%s)})) $*" | tee -a events.txt; }
inns() { ip netns exec "$NS" "$@"; }

PIDS=()
cleanup()
{
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "${FAKE_PID:-}" ] && kill -CONT "$FAKE_PID" 2>/dev/null && kill "$FAKE_PID" 2>/dev/null
    ip netns del "$NS" 2>/dev/null
}
trap cleanup EXIT

if ! xdotool getmouselocation >/dev/null 2>&1; then
    Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >xvfb.log 2>&1 &
    PIDS+=($!)
    sleep 2
    openbox >openbox.log 2>&1 &
    PIDS+=($!)
    sleep 1
fi
ip netns add "$NS" && inns ip link set lo up || exit 1

start_fake()
{
    ip netns exec "$NS" taskset -c 2-7 "$FAKE" -i 127.0.0.1 >>fake.log 2>&1 &
    FAKE_PID=$!
}
start_fake
ip netns exec "$NS" env HOME="$OUT/home" XDG_CONFIG_HOME="$OUT/home/.config" ZELTO_MIRROX=4 ZELTO_GIGE_EMULATION=2 \
    ZELTO_GIGE_EMULATION_UNPLUGGED="$OUT/unplug" taskset -c 2-7 "$BUILD/bin/zeltoscope" >viewer.log 2>&1 &
VIEWER=$!

count() { grep -cF -- "$1" viewer.log; }
# Waits until the log holds a line more than before (or the time is up).
wait_line()
{
    local text=$1 before=$2 limit=${3:-120} i
    for ((i = 0; i < limit * 5; ++i)); do
        [ "$(count "$text")" -gt "$before" ] && return 0
        sleep 0.2
    done
    log "NOT SEEN within ${limit}s: $text"
    return 1
}
shot() { import -window root "shots/$1.png" 2>/dev/null; }
# A message box in front (two top-level windows of that title): shot, closed.
boxes()
{
    if [ "$(xdotool search --onlyvisible --name '^Zeltoscope 64-Bit$' 2>/dev/null | wc -l)" -gt 1 ]; then
        shot "box-$(($(date +%s) - START))"
        log "message box shown (shot box-$(($(date +%s) - START)).png), closed with Return"
        xdotool key Return
        sleep 1
    fi
}
# How long the Camera menu takes to open: the GUI thread's answer time.
probe()
{
    local before t0 t1
    before=$(xdotool search --onlyvisible --class zeltoscope 2>/dev/null | wc -l)
    t0=$(date +%s%N)
    xdotool mousemove 275 110 click 1
    t1=$t0
    while [ $(((t1 - t0) / 1000000000)) -lt 30 ]; do
        [ "$(xdotool search --onlyvisible --class zeltoscope 2>/dev/null | wc -l)" -gt "$before" ] && break
        t1=$(date +%s%N)
    done
    t1=$(date +%s%N)
    shot "menu-$1"
    xdotool key Escape
    log "menu opened in $(((t1 - t0) / 1000000)) ms ($1)"
}
# Selects a camera in the Devices tree by its name, opens it, starts grabbing
# and, when asked, recording.
open_camera()
{
    local name=$1 record=${2:-} opened
    boxes
    opened=$(count "\"$name\" has been opened.")
    xdotool mousemove 380 480 click 1
    sleep 0.5
    xdotool type --delay 40 "$name"
    sleep 0.5
    xdotool key ctrl+o
    if wait_line "\"$name\" has been opened." "$opened" 60; then
        sleep 2
        xdotool key F7
        if [ -n "$record" ]; then
            local started
            started=$(count "Recording has been started.")
            sleep 3
            xdotool key F10
            # The first recording asks once whether to go on with the settings.
            local i
            for ((i = 0; i < 25; ++i)); do
                if xdotool search --onlyvisible --name '^Video Recording$' >/dev/null 2>&1; then
                    sleep 0.5
                    xdotool key alt+d Return
                    break
                fi
                [ "$(count "Recording has been started.")" -gt "$started" ] && break
                sleep 0.2
            done
            wait_line "Recording has been started." "$started" 30
        fi
        log "opened $name${record:+, recording}"
    fi
    boxes
}
wait_detected()
{
    wait_line "\"$1\" has been detected." "$2" "${3:-120}" && log "detected again: $1"
}
unplug() { touch "unplug/$1"; log "unplugged $1"; }
plug() { rm -f "unplug/$1"; log "plugged in $1"; }

figures()
{
    local t=$(($(date +%s) - START)) rss threads
    rss=$(awk '/VmRSS/ {print int($2 / 1024)}' /proc/$VIEWER/status 2>/dev/null)
    threads=$(awk '/Threads/ {print $2}' /proc/$VIEWER/status 2>/dev/null)
    echo "t=${t}s rss=${rss}MiB threads=$threads warnings=$(grep -c '\[Warning\]' viewer.log)" \
        "errors=$(grep -cE '\[(Error|Critical)\]' viewer.log) files: $(cd home && find . -maxdepth 1 -type f \
        -newer "$OUT/events.txt.start" -printf '%f=%s ' | sort)" | tee -a figures.txt
    shot "minute-$((t / 60))"
}

START=$(date +%s)
touch events.txt.start
M="Mirrox Emulation (0815-000"
G0="Emulated GigE Camera (GE0000)"
G1="Emulated GigE Camera (GE0001)"
F="Fake (GV01)"
wait_line "\"$F\" has been detected." 0 120
wait_line "\"$G1\" has been detected." 0 120
sleep 3
for i in 0 1 2 3; do open_camera "${M}$i)"; done
open_camera "$F"
open_camera "$G1" record
open_camera "$G0" record
sleep 5
shot setup
START=$(date +%s)
log "soak starts: $DURATION s"

(while sleep 60; do figures; done) &
SAMPLER=$!
PIDS+=($SAMPLER)
figures

at() { local now=$(($(date +%s) - START)); [ "$now" -lt "$1" ] && sleep $(($1 - now)); }
phase()
{
    local n
    at $((DURATION * 90 / 1200))
    log "fake camera paused 1.2 s"; kill -STOP "$FAKE_PID"; sleep 1.2; kill -CONT "$FAKE_PID"
    at $((DURATION * 150 / 1200))
    n=$(count "\"$G0\" has been detected.")
    unplug GE0000; sleep 5; probe unplug-recording; boxes
    at $((DURATION * 210 / 1200))
    plug GE0000; wait_detected "$G0" "$n" && open_camera "$G0" record
    at $((DURATION * 330 / 1200))
    log "fake camera paused 1.2 s"; kill -STOP "$FAKE_PID"; sleep 1.2; kill -CONT "$FAKE_PID"
    at $((DURATION * 420 / 1200))
    n=$(count "\"$F\" has been detected.")
    log "fake camera paused 8 s"; kill -STOP "$FAKE_PID"; sleep 8; kill -CONT "$FAKE_PID"
    probe fake-back; boxes
    wait_detected "$F" "$n" && open_camera "$F"
    at $((DURATION * 600 / 1200))
    n=$(count "\"$G0\" has been detected.")
    unplug GE0000; sleep 5; probe unplug-second-recording; boxes
    at $((DURATION * 660 / 1200))
    plug GE0000; wait_detected "$G0" "$n" && open_camera "$G0"
    at $((DURATION * 780 / 1200))
    n=$(count "\"$F\" has been detected.")
    log "fake camera killed"; kill -KILL "$FAKE_PID"; wait "$FAKE_PID" 2>/dev/null
    sleep 10; probe fake-killed; boxes
    at $((DURATION * 840 / 1200))
    start_fake; log "fake camera restarted"
    wait_detected "$F" "$n" && open_camera "$F"
    at $((DURATION * 960 / 1200))
    local g=$(count "\"$G0\" has been detected.") f=$(count "\"$F\" has been detected.")
    unplug GE0000; log "fake camera paused 20 s"; kill -STOP "$FAKE_PID"
    sleep 8; probe both-gone; sleep 12
    kill -CONT "$FAKE_PID"; plug GE0000; boxes
    wait_detected "$G0" "$g" && open_camera "$G0"
    wait_detected "$F" "$f" && open_camera "$F"
}
phase
at "$DURATION"
figures
kill "$SAMPLER"
probe end
shot before-quit
boxes
log "Ctrl+Q"
t0=$(date +%s%N)
xdotool mousemove 800 300 key ctrl+q
wait "$VIEWER"
code=$?
log "viewer exited with $code after $((($(date +%s%N) - t0) / 1000000)) ms"
for f in home/*.mp4; do
    [ -f "$f" ] || continue
    echo "$f $(stat -c %s "$f") bytes; $(ffprobe -v error -count_frames -select_streams v:0 \
        -show_entries stream=nb_read_frames,duration,width,height -of compact=p=0 "$f" 2>&1 | tr '\n' ' ')" |
        tee -a recordings.txt
done
ls -la home | tee -a recordings.txt
