#!/bin/bash
# The viewer as a user meets it, on the X display the caller provides (run
# it under tests/support/xvfb-run.sh): a window manager, the real program with
# two emulated cameras, real key events through the X test extension.
#
#   viewer-session.sh <program> <work folder> quit       Ctrl+Q ends the run with exit code 0 and every
#                                                         plug-in uninitializes cleanly
#   viewer-session.sh <program> <work folder> shortcuts   each application-wide shortcut runs its command,
#                                                         from the main window and from a second window
#   viewer-session.sh <program> <work folder> full        two cameras opened, grabbing, one recording;
#                                                         every entry of the Tools and Camera menus
#                                                         chosen by keyboard; then Ctrl+Q as above
#   viewer-session.sh <program> <work folder> calibration a colour calibration run to its end (Finish) on
#                                                         the emulated colour chart; then Ctrl+Q ends the
#                                                         viewer within 10 s
#   viewer-session.sh <program> <work folder> plugins     "Nodetree" switched on in Installed Plugins; after
#                                                         a restart the Features pane is open
#   viewer-session.sh <program> <work folder> tabs        two cameras grabbing in image tabs: a click on the
#                                                         second one's tab, then F8 stops that camera only
#   viewer-session.sh <program> <work folder> display     a camera recording when the X server goes away (the
#                                                         session ended): the viewer ends with Qt's exit code 1,
#                                                         its recording finished and playable
#
# Pictures of what was seen go to the work folder.
set -u
program=$1
work=$2
mode=$3

rm -rf "$work"
mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config ZELTO_MIRROX=2
unset QT_QPA_PLATFORM
# The colour calibration works on the emulated colour chart. The scenarios
# that open cameras by their rows in the Devices pane see only the emulated
# cameras of this run (none served over GigE Vision on the loopback by other
# programs of the machine).
[ "$mode" = calibration ] && export ZELTO_MIRROX_SCENE=ColorChart
case "$mode" in calibration | tabs | full | display) export ZELTO_GIGE_INTERFACES=none ;; esac

# Ends a program this script started, if it still runs: the process id of
# one that has ended is free, and on a busy machine another process may
# carry it by now.
stop() { # process id
    if [ -n "$1" ] && jobs -rp | grep -qx "$1"; then
        kill "$1" 2>/dev/null
    fi
}

fail() {
    echo "FAILED: $*"
    import -window root "$work/failure.png" 2>/dev/null
    stop "${viewer:-}"
    stop "${wm:-}"
    exit 1
}

# Waits for a condition, not for a time: runs the command every tenth of a
# second until it succeeds; fails after the limit in seconds (a hang).
until_ok() { # limit, command...
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
gone() { ! xdotool search --onlyvisible --class zeltoscope 2>/dev/null | grep -qx "$1"; }

openbox >"$work/openbox.log" 2>&1 &
wm=$!
wm_up() { wm_running || ! jobs -rp | grep -qx "$wm"; }
until_ok 60 wm_up || fail "the window manager did not start within 60 s"
wm_running || { cat "$work/openbox.log"; fail "the window manager ended at its start"; }

"$program" 2>"$work/viewer.log" &
viewer=$!

# The shown window of the viewer whose title matches, once it is there; empty
# after the timeout.
window() {
    local i id
    for i in $(seq 1 "${2:-100}"); do
        for id in $(xdotool search --onlyvisible --class zeltoscope 2>/dev/null); do
            if xdotool getwindowname "$id" 2>/dev/null | grep -Eq "$1"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

press() { # window, keys
    xdotool windowactivate --sync "$1" >/dev/null 2>&1
    until_ok 10 active "$1" || fail "window $1 could not be activated"
    xdotool key --clearmodifiers "$2"
}

main=$(window '^Zeltoscope 64-Bit' 300) || fail "the main window did not appear"
# The start is over once the Devices pane lists both emulated cameras.
detected() { [ "$(grep -c 'Mirrox Emulation ([^)]*)" has been detected\.' "$work/viewer.log")" -ge 2 ]; }
until_ok 60 detected || fail "the emulated cameras were not detected"
# The welcome dialog may stand in front at the first start.
if greeter=$(window '^Welcome' 5); then
    press "$greeter" Escape
    until_ok 30 gone "$greeter" || fail "Escape did not close the welcome dialog"
fi

if [ "$mode" = shortcuts ]; then
    # Each command from the main window and from a floating pane (the message
    # log, floated with a double click on its title bar).
    check() { # from-window, keys, title of the window the command opens
        press "$1" "$2"
        local opened
        opened=$(window "$3" 50) || fail "$2 did not open \"$3\" from $4"
        import -window root "$work/shortcut-${2//+/-}-$4.png" 2>/dev/null
        press "$opened" Escape
        until_ok 30 gone "$opened" || fail "Escape did not close \"$3\" from $4"
        echo "ok: $2 opened \"$3\" from $4"
    }
    check "$main" ctrl+alt+shift+p '^Installed Plugins$' main-window
    check "$main" ctrl+b '^Bandwidth Manager$' main-window
    # Float a pane of the right-hand column: a double click on its title bar,
    # looked for from the bottom of the window up along its right side (away
    # from the device tree and the tool bar's buttons; the message log docked
    # at the bottom is met first, below it only its rows, which a double
    # click leaves alone).
    eval "$(xdotool getwindowgeometry --shell "$main")"
    pane=""
    for y in $(seq $((HEIGHT - 40)) -8 40); do
        xdotool windowactivate --sync "$main" >/dev/null 2>&1
        xdotool mousemove --window "$main" $((WIDTH - 90)) "$y" click --repeat 2 --delay 80 1
        pane=$(window '^(Message Log|Feature Documentation)$' 5) && break
    done
    [ -n "$pane" ] || fail "no pane could be floated"
    import -window root "$work/floating-pane.png" 2>/dev/null
    check "$pane" ctrl+alt+shift+p '^Installed Plugins$' floating-pane
    check "$pane" ctrl+b '^Bandwidth Manager$' floating-pane
fi

if [ "$mode" = full ]; then
    lines() { grep -c -- "$1" "$work/viewer.log"; }
    opened_since() { [ "$(lines 'has been opened\.')" -gt "$1" ]; }
    # The visible windows of the viewer, one id a line.
    windows() { xdotool search --onlyvisible --class zeltoscope 2>/dev/null | sort; }
    # Closes the windows that are not in the list given: Escape, then the
    # window manager's close.
    close_new() {
        local id
        for id in $(comm -13 <(echo "$1") <(windows)); do
            xdotool windowactivate --sync "$id" >/dev/null 2>&1
            xdotool key --clearmodifiers Escape
            if ! until_ok 2 gone "$id"; then
                xdotool windowactivate --sync "$id" >/dev/null 2>&1
                xdotool key --clearmodifiers alt+F4
                until_ok 30 gone "$id" || fail "window \"$(xdotool getwindowname "$id" 2>/dev/null)\" did not close"
            fi
        done
    }
    # Each camera: a click on its row in the Devices pane, looked for down
    # the left side of the main window, selects it; Ctrl+O opens it and F7
    # starts its continuous shot. The first pass also brings the Devices tab
    # to the front when another pane shares its place; a click on a camera
    # already open closes it, and it is opened again.
    distinct() { grep -o -- "$1" "$work/viewer.log" | sort -u | wc -l; }
    # Whether the viewer said more of it since the count was taken.
    more() { [ "$(lines "$1")" -gt "$2" ]; }
    new_window() { [ -n "$(comm -13 <(echo "$baseline") <(windows))" ]; }
    # A menu's popup window (Qt names it after the application).
    is_menu() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_MENU'; }
    # A new window that is not a menu and has a title.
    titled_window() {
        local id
        for id in $(comm -13 <(echo "$baseline") <(windows)); do
            is_menu "$id" && continue
            [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ] && return 0
        done
        return 1
    }
    # Waits until the viewer has handled the keys sent so far: a menu opened
    # with the keyboard shows only after them; Escape closes it again.
    # A window the row answered with is answer enough (close_new closes it).
    caught_up() {
        local shown
        shown=$(windows)
        [ -n "$(comm -13 <(echo "$baseline") <(echo "$shown"))" ] && return 0
        xdotool key --clearmodifiers alt+h
        popup() { [ -n "$(comm -13 <(echo "$shown") <(windows))" ]; }
        until_ok 60 popup || fail "the viewer did not answer a key within a minute"
        xdotool key --clearmodifiers Escape
        until_ok 30 eval '! popup' || fail "the menu did not close"
    }
    grabbing() { [ "$(distinct 'Continuous shot on "[^"]*" has been started\.')" -ge 2 ]; }
    recording() { [ "$(lines 'Recording has been started\.')" -ge 1 ]; }
    # F7 on the open camera; its continuous shot starts.
    grab() {
        local shots
        shots=$(lines 'Continuous shot on "[^"]*" has been started\.')
        xdotool key --clearmodifiers F7
        until_ok 30 more 'Continuous shot on "[^"]*" has been started\.' "$shots" || fail "F7 did not start a grab"
    }
    eval "$(xdotool getwindowgeometry --shell "$main")"
    baseline=$(windows)
    for y in $(seq 90 12 $((HEIGHT - 40))) $(seq 90 12 $((HEIGHT - 40))); do
        before=$(distinct '"[^"]*" has been opened\.')
        closed=$(lines 'has been closed\.')
        xdotool windowactivate --sync "$main" >/dev/null 2>&1
        until_ok 10 active "$main" || fail "the main window could not be activated"
        xdotool mousemove --window "$main" 60 "$y" click 1
        xdotool key --clearmodifiers ctrl+o
        # Opening runs on the GUI thread: once the viewer has handled a later
        # key, a camera of this row is open and has said so; a row without a
        # camera has said nothing.
        caught_up
        close_new "$baseline"
        if more 'has been closed\.' "$closed"; then
            opens=$(lines 'has been opened\.')
            xdotool key --clearmodifiers ctrl+o
            until_ok 30 more 'has been opened\.' "$opens" || fail "Ctrl+O did not open the camera again"
            grab
        elif [ "$(distinct '"[^"]*" has been opened\.')" -gt "$before" ]; then
            grab
        fi
        [ "$(distinct '"[^"]*" has been opened\.')" -ge 2 ] && break
    done
    [ "$(distinct '"[^"]*" has been opened\.')" -ge 2 ] || fail "two cameras could not be opened from the Devices pane"
    echo "ok: two cameras opened"
    until_ok 30 grabbing || fail "the cameras did not both grab"
    echo "ok: both cameras grab"
    baseline=$(windows)
    xdotool key --clearmodifiers F10
    # The recording starts, or its notice is shown first and confirmed.
    recording_or_notice() { recording || new_window; }
    until_ok 30 recording_or_notice || fail "F10 did not start a recording"
    for id in $(comm -13 <(echo "$baseline") <(windows)); do
        import -window root "$work/recording-notice.png" 2>/dev/null
        xdotool windowactivate --sync "$id" >/dev/null 2>&1
        xdotool key --clearmodifiers Return
        until_ok 30 gone "$id" || fail "the recording's notice did not close"
    done
    until_ok 30 recording || fail "F10 did not start a recording"
    import -window root "$work/grabbing-and-recording.png" 2>/dev/null
    echo "ok: recording"

    # Every entry of a menu, chosen by keyboard: the menu's accelerator, the
    # entry's position, Return. A window it opens is pictured and closed; an
    # entry that closes the camera is undone with Ctrl+O.
    # Waits until the viewer has handled the entry chosen from the menu
    # given (its popup windows): the menu has closed, and a window the entry
    # opens is shown, or the viewer has answered a later key. Alt+H opens
    # the Help menu only after the entry's own work; a modal window keeps it
    # from opening at all, and a window opened that late is shown. A window
    # the entry asked for before the Help menu opened is mapped once the
    # window manager has handled a later request (the activation of the main
    # window), as it handles them in order.
    handled() { # menu windows
        local shown
        menu_closed() { [ -z "$(comm -12 <(echo "$1") <(windows))" ]; }
        until_ok 30 menu_closed "$1" || fail "the menu did not close"
        titled_window && return 0
        shown=$(windows)
        xdotool key --clearmodifiers alt+h
        help_menu() {
            local id
            for id in $(comm -13 <(echo "$shown") <(windows)); do
                is_menu "$id" && return 0
            done
            return 1
        }
        answered() { titled_window || help_menu; }
        until_ok 60 answered || fail "the viewer did not answer a key within a minute"
        help_menu || return 0
        xdotool key --clearmodifiers Escape
        until_ok 30 eval '! help_menu' || fail "the Help menu did not close"
        timeout 30 xdotool windowactivate --sync "$main" >/dev/null 2>&1
        return 0
    }
    walk() { # accelerator, menu name, entries
        local i k opened id title closed menu
        for i in $(seq 0 $(($3 - 1))); do
            baseline=$(windows)
            closed=$(lines 'has been closed\.')
            xdotool windowactivate --sync "$main" >/dev/null 2>&1
            xdotool key --clearmodifiers "$1"
            until_ok 30 new_window || fail "$1 did not open the $2 menu"
            menu=$(comm -13 <(echo "$baseline") <(windows))
            for k in $(seq 1 "$i"); do xdotool key Down; done
            xdotool key Return
            handled "$menu"
            opened=""
            for id in $(comm -13 <(echo "$baseline") <(windows)); do
                title=$(xdotool getwindowname "$id" 2>/dev/null)
                opened="$opened \"$title\""
            done
            if [ -n "$opened" ]; then
                import -window root "$work/$2-$i.png" 2>/dev/null
                echo "ok: $2 entry $i opened$opened" | tee -a "$work/menus.txt"
            else
                echo "ok: $2 entry $i opened no window"
            fi
            close_new "$baseline"
            kill -0 "$viewer" 2>/dev/null || fail "the viewer ended at $2 entry $i"
            if [ "$(lines 'has been closed\.')" -gt "$closed" ]; then
                xdotool windowactivate --sync "$main" >/dev/null 2>&1
                opened=$(lines 'has been opened\.')
                xdotool key --clearmodifiers ctrl+o
                until_ok 30 opened_since "$opened" || fail "Ctrl+O did not open the camera again at $2 entry $i"
            fi
        done
    }
    walk alt+t tools 4
    walk alt+c camera 16
    grep -q '"Bandwidth Manager"' "$work/menus.txt" || fail "the Tools menu did not open the bandwidth manager"
    grep -q '"Camera File Access"' "$work/menus.txt" || fail "the Camera menu did not open the file access"
fi

# Helpers of the scenarios below.
lines() { grep -c -- "$1" "$work/viewer.log"; }
# Waits until the log has more than the given number of lines with the text.
await_line() { # text, lines before, tries of 0.2 s
    local i
    for i in $(seq 1 "${3:-150}"); do
        [ "$(lines "$1")" -gt "$2" ] && return 0
        sleep 0.2
    done
    return 1
}
# Waits until no shown window of the viewer has that title.
await_gone() { # title pattern, tries of 0.2 s
    local i
    for i in $(seq 1 "${2:-150}"); do
        window "$1" 1 >/dev/null || return 0
    done
    return 1
}
# A click at a place inside a window, counted from its top-left corner.
click_in() { # window, x, y
    local x y
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}')"
    xdotool mousemove $((x + $2)) $((y + $3))
    sleep 0.3
    xdotool click 1
}
# Opens cameras in the Devices pane and starts their continuous shot (F7):
# the first camera's row is looked for down the left side (a click selects
# it, Ctrl+O opens it); each further camera is the row below (Down).
open_and_grab() { # how many cameras
    local y before next=Down
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The Devices pane's last row is a camera (the emulated ones come last):
    # a click into the pane's first row, End, Ctrl+O; the cameras before it
    # follow with Up. Failing that, the rows are tried from the top.
    before=$(lines 'has been opened\.')
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    xdotool mousemove --window "$main" 60 90 click 1
    sleep 0.3
    xdotool key --clearmodifiers End ctrl+o
    if await_line 'has been opened\.' "$before" 25; then
        next=Up
    else
        for y in $(seq 90 12 $((HEIGHT - 40))); do
            before=$(lines 'has been opened\.')
            xdotool windowactivate --sync "$main" >/dev/null 2>&1
            xdotool mousemove --window "$main" 60 "$y" click 1
            sleep 0.3
            xdotool key --clearmodifiers ctrl+o
            await_line 'has been opened\.' "$before" 25 && break
        done
    fi
    while :; do
        [ "$(lines 'has been opened\.')" -ge 1 ] || fail "no camera could be opened from the Devices pane"
        before=$(lines 'Continuous shot on .* has been started\.')
        xdotool key --clearmodifiers F7
        await_line 'Continuous shot on .* has been started\.' "$before" 50 || fail "F7 did not start the camera"
        [ "$(lines 'has been opened\.')" -ge "$1" ] && return 0
        before=$(lines 'has been opened\.')
        xdotool windowactivate --sync "$main" >/dev/null 2>&1
        xdotool key --clearmodifiers "$next" ctrl+o
        await_line 'has been opened\.' "$before" 25 || fail "the next camera in the Devices pane did not open"
    done
}
# The viewer ends within the tries of 0.2 s, with the exit code given.
await_end() { # tries, exit code, what failed when it goes on
    local i code
    for i in $(seq 1 "$1"); do
        kill -0 "$viewer" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$viewer" 2>/dev/null && fail "$3"
    wait "$viewer"
    code=$?
    [ "$code" -eq "$2" ] || { cat "$work/viewer.log"; fail "the viewer ended with exit code $code, not $2"; }
}
# Ctrl+Q in the main window; the viewer ends within the tries of 0.2 s with exit code 0.
quit_viewer() { # tries
    press "$main" ctrl+q
    await_end "$1" 0 "Ctrl+Q did not end the viewer within $(($1 / 5)) s"
}

if [ "$mode" = calibration ]; then
    # The wizard's buttons, counted from the top-left corner of its 800x750
    # window: Auto-position Grid; Next (Finish on the last page); Auto on the
    # brightness page.
    open_and_grab 1
    echo "ok: the colour chart camera grabs"
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    # Tools > Color Calibrator, its first entry; yes to stopping the camera.
    xdotool key --clearmodifiers alt+t
    sleep 0.5
    xdotool key Return
    question=$(window '^Color Calibrator$' 50) || fail "Color Calibrator did not ask to stop the camera"
    press "$question" y
    wizard=$(window '^Color Calibrator - ' 150) || fail "the Color Calibrator did not open"
    # Each step waits for the line the wizard writes when it is done (the
    # limits, in tries of 0.2 s, only end a hang).
    step() { # line, what failed
        await_line "Color Calibrator: $1" 0 600 || fail "$2"
    }
    step 'page 1 shows a live picture' "the Color Calibrator showed no live picture"
    click_in "$wizard" 674 645
    step 'grid search ended' "the grid search did not end"
    [ "$(lines 'Color Calibrator: grid search ended, chart found')" -eq 1 ] || fail "the grid was not placed on the chart"
    import -window root "$work/calibration-grid.png" 2>/dev/null
    click_in "$wizard" 619 724
    step 'page 2 shows a live picture' "Next did not show the brightness page"
    click_in "$wizard" 69 533
    step 'brightness adjustment ended' "the brightness adjustment did not end"
    import -window root "$work/calibration-brightness.png" 2>/dev/null
    click_in "$wizard" 619 724
    step 'calibration ended' "the calibration did not end"
    step 'page 3 shows a live picture' "Next did not show the review page"
    import -window root "$work/calibration-review.png" 2>/dev/null
    click_in "$wizard" 619 724
    step 'page 4 shows a live picture' "Next did not show the save page"
    import -window root "$work/calibration-save.png" 2>/dev/null
    click_in "$wizard" 619 724
    await_gone '^Color Calibrator - ' || fail "Finish did not close the Color Calibrator"
    echo "ok: the calibration ran to its end"
    quit_viewer 50
    stop "$wm"
    echo "ok: Ctrl+Q after a finished calibration ended the viewer within 10 s, exit code 0"
    exit 0
fi

if [ "$mode" = display ]; then
    open_and_grab 1
    before=$(lines 'Recording has been started\.')
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    xdotool key --clearmodifiers F10
    # The notice before the first recording of a run is confirmed.
    notice=$(window '^Video Recording$' 50) || fail "F10 did not show the recording notice"
    press "$notice" Return
    await_line 'Recording has been started\.' "$before" 100 || fail "F10 did not start a recording"
    # Frames reach the file a fragment (about a second of video) at a time.
    # The display goes once the first fragment is on the disk: what the
    # encoder still holds when the viewer's bound for finishing the file
    # ends is lost (on two busy cores, 4096x3000 frames may take longer), and
    # the file must play with what was written.
    for i in $(seq 1 600); do
        video=$(ls "$work/home/"*.mp4 2>/dev/null | head -1)
        [ -n "$video" ] && [ "$(stat -c %s "$video")" -gt 4096 ] && break
        sleep 0.2
    done
    [ -n "$video" ] && [ "$(stat -c %s "$video")" -gt 4096 ] || fail "no frame of the recording reached its file"
    import -window root "$work/recording.png" 2>/dev/null
    # The X server ends, as at the end of a session.
    kill "${ZS_XVFB_PID:?the X server is not known}"
    await_end 300 1 "the viewer went on without its display"
    [ "$(lines 'ends because the viewer is closing')" -eq 1 ] || { cat "$work/viewer.log"; fail "the recording was not ended"; }
    video=$(ls "$work/home/"*.mp4 2>/dev/null | head -1)
    [ -n "$video" ] || { ls -la "$work/home"; fail "no finished video in the recording folder"; }
    ls -a "$work/home" | grep -q '^\.save-' && fail "a half-written video was left behind"
    frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of default=nw=1:nk=1 "$video")
    [ "${frames:-0}" -gt 0 ] || fail "the video $video does not play"
    grep "holds" "$work/viewer.log"
    echo "ok: without its display the viewer finished its recording ($frames frames) and ended with exit code 1"
    exit 0
fi

if [ "$mode" = plugins ]; then
    # Installed Plugins: the list has the focus; typing a name selects its
    # row, Space switches its check box; Close stores the change.
    grep -q 'Nodetree' "$work/home/.config/Vardek/Ventrix.conf" || fail "the first start did not switch Nodetree off"
    press "$main" ctrl+alt+shift+p
    dialog=$(window '^Installed Plugins$' 50) || fail "Ctrl+Alt+Shift+P did not open Installed Plugins"
    xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
    xdotool type --delay 40 Nodet
    sleep 0.3
    xdotool key space
    sleep 0.5
    import -window root "$work/installed-plugins.png" 2>/dev/null
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    click_in "$dialog" $((WIDTH - 60)) $((HEIGHT - 25))
    await_gone '^Installed Plugins$' 50 || fail "Close did not close Installed Plugins"
    grep -q 'Nodetree' "$work/home/.config/Vardek/Ventrix.conf" && fail "Close did not store Nodetree as enabled"
    echo "ok: Nodetree switched on and stored"
    # Two restarts: the first one opens the pane by itself (its plug-in was
    # just switched on) and stores it as open with the window layout; the
    # second one is ended below like every run.
    quit_viewer 150
    for run in 2 3; do
        "$program" 2>>"$work/viewer.log" &
        viewer=$!
        main=$(window '^Zeltoscope 64-Bit' 150) || fail "the main window did not appear after the restart"
        # The start is over once this run has detected both cameras too.
        started() { [ "$(grep -c 'Mirrox Emulation ([^)]*)" has been detected\.' "$work/viewer.log")" -ge $((2 * run)) ]; }
        until_ok 60 started || fail "the emulated cameras were not detected after the restart"
        if [ "$run" = 2 ]; then
            import -window root "$work/features-pane.png" 2>/dev/null
            quit_viewer 150
            grep -o 'panelsActive[^]]*' "$work/home/.config/Vardek/Zeltoscope 64-Bit.conf" | grep -q 'Nodetree\.Widget' ||
                fail "the Features pane was not open after the restart"
            echo "ok: the Features pane is open after the restart"
        fi
    done
fi

if [ "$mode" = tabs ]; then
    # Two cameras, each in an image tab; the second one's tab is in front.
    # A click on the first one's tab, then F8: that camera stops, the other
    # goes on.
    open_and_grab 2
    sleep 1
    first=$(grep -o 'Continuous shot on "[^"]*" has been started\.' "$work/viewer.log" | head -1 | cut -d'"' -f2)
    second=$(grep -o 'Continuous shot on "[^"]*" has been started\.' "$work/viewer.log" | sed -n 2p | cut -d'"' -f2)
    [ -n "$first" ] && [ -n "$second" ] && [ "$first" != "$second" ] || fail "two cameras did not grab"
    import -window root "$work/two-tabs.png" 2>/dev/null
    # Clicks along the row of image tabs, right of the Devices pane, from
    # the middle of the window to the left: the last tab hit is the first
    # camera's, which comes to the front. Clicks beside the tabs change
    # nothing. Then F8.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    for x in $(seq $((WIDTH / 2)) -30 350); do
        click_in "$main" "$x" 77
        sleep 0.4
    done
    before=$(lines 'has been stopped\.')
    xdotool key --clearmodifiers F8
    await_line 'has been stopped\.' "$before" 50 || fail "F8 stopped no camera"
    import -window root "$work/tab-click-f8.png" 2>/dev/null
    [ "$(lines "Continuous shot on \"$second\" has been stopped\.")" -eq 0 ] ||
        fail "F8 after a click on the first camera's tab stopped the second camera"
    [ "$(lines "Continuous shot on \"$first\" has been stopped\.")" -eq 1 ] || fail "the first camera did not stop"
    echo "ok: a click on the first camera's tab, then F8 stopped that camera only"
fi

quit_viewer 150
stop "$wm"
if grep -q "did not uninitialize cleanly" "$work/viewer.log"; then
    grep "did not uninitialize cleanly" "$work/viewer.log"
    fail "a plug-in did not uninitialize cleanly"
fi
echo "ok: Ctrl+Q, exit code 0, every plug-in uninitialized cleanly"
exit 0
