# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Helpers for driving the real game on a private X display. Source it, then call
# e2e_begin NAME. Everything started here is stopped when the script exits.
set -euo pipefail

E2E_PIDS=()
E2E_OK=0

e2e_begin() {
    E2E_NAME=$1
    # Waits last until just before ctest would stop the test (it allows 180 s): a game on a
    # loaded machine is slow, not broken.
    E2E_DEADLINE=$((SECONDS + ${E2E_SECONDS:-170}))
    # Screenshots and logs go to a temporary folder, kept and named when the test fails.
    mkdir -p "${E2E_ARTIFACTS:-${TMPDIR:-/tmp}}"
    E2E_DIR=$(mktemp -d "${E2E_ARTIFACTS:-${TMPDIR:-/tmp}}/voltrix-e2e-$E2E_NAME.XXXXXX")
    export XDG_RUNTIME_DIR=$E2E_DIR/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    # A home of its own, to see that a run leaves it as it found it.
    export HOME=$E2E_DIR/home
    mkdir -p "$HOME"
    unset XDG_CONFIG_HOME XDG_STATE_HOME XDG_CACHE_HOME XDG_DATA_HOME
    export LANG=C.UTF-8
    unset WAYLAND_DISPLAY
    # No session bus but one a test starts itself: else D-Bus would launch one through X and
    # write its address under HOME.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_DIR/no-session-bus
    unset AT_SPI_BUS_ADDRESS
    if [ -n "${SCALE:-}" ]; then export QT_SCALE_FACTOR=$SCALE; else unset QT_SCALE_FACTOR; fi
    export QT_QPA_PLATFORM=xcb
    trap e2e_end EXIT
    # A command that stops the test without a word (set -e) is named when it fails, in a
    # function too (set -E).
    set -E
    trap 'E2E_STOPPED_AT="line $LINENO: $BASH_COMMAND (status $?)"' ERR
}

e2e_end() {
    local status=$?
    # Only processes still ours: a number whose process has ended may already be another
    # test's (its X server, say) on a busy machine.
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        ! ours "$pid" || kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    # And what those left behind: a program under a wrapper (kwin_wayland under
    # dbus-run-session) outlives it, and once its X server has gone it may spin for good,
    # loading the machine every test after shares. Ours by the home each was given.
    local left
    left=$(grep -lzxF "HOME=$E2E_DIR/home" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3) || true
    for pid in $left; do
        [ "$pid" -eq "$$" ] || ! ours "$pid" || kill -KILL "$pid" 2>/dev/null || true
    done
    if [ "$E2E_OK" -eq 1 ] && [ "$status" -eq 0 ]; then
        rm -rf "$E2E_DIR"
    else
        [ "$status" -eq 0 ] || [ -z "${E2E_STOPPED_AT:-}" ] || echo "stopped at $E2E_STOPPED_AT" >&2
        echo "e2e $E2E_NAME failed; screenshots and logs are in $E2E_DIR" >&2
        [ "$status" -ne 0 ] || status=1
    fi
    exit "$status"
}

fail() {
    echo "FAIL: $*" >&2
    # The screen as it was, while the X server still answers.
    [ -z "${DISPLAY:-}" ] || timeout 20 import -display "$DISPLAY" -window root "$E2E_DIR/at-failure.png" 2>/dev/null || true
    x_server_report >&2
    game_stack_report >&2
    exit 1
}

# game_stack_report: where each thread of a game still running stands, when gdb is there to
# tell (a game that shows nothing may be stuck); the whole in game-stack.txt.
game_stack_report() {
    [ -n "${GAME_PID:-}" ] && ours "$GAME_PID" && command -v gdb >/dev/null || return 0
    timeout 60 gdb -p "$GAME_PID" -batch -ex "thread apply all bt 30" >"$E2E_DIR/game-stack.txt" 2>&1 || true
    echo "the game still runs; its main thread:"
    sed -n '/^Thread 1 /,$p' "$E2E_DIR/game-stack.txt" | grep -E '^#[0-9]+ ' | cut -c1-160 | head -n 12
    # And its windows as the X server has them.
    local w
    for w in $(x_search --pid "$GAME_PID" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | awk -v w="$w" '/Width:/ { wd = $2 } /Height:/ { h = $2 }
            /Map State:/ { m = $3 } END { printf "window %s: %sx%s, %s", w, wd, h, m }'
        echo " $(xprop -id "$w" WM_STATE 2>/dev/null | grep 'window state' | xargs)"
    done
    echo "input focus on $(xdotool getwindowfocus 2>/dev/null), pointer over $(xdotool getmouselocation 2>/dev/null);" \
        "$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null)"
}

# game_lost_display: the game has said that its X connection broke (it may not have ended:
# seen under load, still there long after).
game_lost_display() {
    [ -n "${GAME_PID:-}" ] && grep -q "The X11 connection broke" "$E2E_DIR/game.err" 2>/dev/null
}

# ours PID: the process is one this test started (its HOME is the test's), not one that took
# the number of a process of ours that has ended.
ours() { { tr '\0' '\n' <"/proc/$1/environ"; } 2>/dev/null | grep -qxF "HOME=$E2E_DIR/home"; }

# x_server_report: what became of the test's X server, when it no longer answers.
x_server_report() {
    [ -n "${XVFB_PID:-}" ] || return 0
    if ! ours "$XVFB_PID"; then
        local status=0
        wait "$XVFB_PID" 2>/dev/null || status=$?
        echo "the X server $DISPLAY had ended, status $status (0 after a SIGTERM, 137 a SIGKILL)"
    elif ! xdpyinfo >/dev/null 2>&1; then
        echo "the X server $DISPLAY runs but does not answer"
    fi
}

pass() { E2E_OK=1; echo "PASS: $E2E_NAME"; }

# wait_for DESCRIPTION COMMAND...: polls until COMMAND succeeds; fails at the test's deadline
# (at least 60 s from now).
wait_for() {
    local what=$1
    shift
    local deadline
    deadline=$(patience_end)
    # What the last try printed goes with a failure: a check may say why it failed.
    until "$@" >"$E2E_DIR/last-try.txt" 2>"$E2E_DIR/last-try.err"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what$(cat "$E2E_DIR/last-try.txt" "$E2E_DIR/last-try.err" | tail -n 3 | sed 's/^/\n  /')"
        # At once: nothing more will come.
        ! game_lost_display || fail "the game lost its X connection while waiting for $what"
        sleep 0.05
    done
}

# waited: what the check that ended the last wait_for printed. Asking again could miss: a
# window manager that restarts or remaps hides a window for a moment.
waited() { cat "$E2E_DIR/last-try.txt"; }

# patience_end: when a wait that starts now gives up: the test's deadline, but 60 s at least.
patience_end() {
    local end=$((SECONDS + 60))
    echo $((${E2E_DEADLINE:-0} > end ? E2E_DEADLINE : end))
}

# start_xvfb [WIDTHxHEIGHT]: a private X server; sets DISPLAY. Each display number is taken
# under a lock of the tests' own, held until the test ends: tests starting side by side could
# otherwise end up on one server (Xvfb does not always leave a lock of its own), and one
# test's end would take the other's display with it.
start_xvfb() {
    local size=${1:-1280x1024} number pid
    for number in $(seq 100 299); do
        exec {XVFB_LOCK}>"${TMPDIR:-/tmp}/voltrix-e2e-display-$number.lock"
        # Taken by another test, or by a server that is none of the tests'.
        if ! flock -n "$XVFB_LOCK" || DISPLAY=:$number xdpyinfo >/dev/null 2>&1; then
            exec {XVFB_LOCK}>&-
            continue
        fi
        # -noreset: the server keeps its state (the desktop colour) when a client leaves.
        Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp -noreset 2>>"$E2E_DIR/xvfb.log" &
        pid=$!
        export DISPLAY=:$number
        until xdpyinfo >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || break # the number is someone else's: the next one
            [ "$SECONDS" -lt "$(patience_end)" ] || fail "timed out waiting for the X server"
            sleep 0.05
        done
        if kill -0 "$pid" 2>/dev/null; then
            E2E_PIDS+=("$pid")
            XVFB_PID=$pid
            echo "$number" >"$E2E_DIR/display"
            return 0
        fi
        exec {XVFB_LOCK}>&-
    done
    fail "no free display number"
}

start_openbox() { start_wm openbox; }

# start_session_bus: a session bus of the test's own (some desktops will not run without one).
start_session_bus() {
    local bus_pid
    read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 \
        --print-pid=1 | paste -s -d ' ')
    export DBUS_SESSION_BUS_ADDRESS
    E2E_PIDS+=("$bus_pid")
}

# gnome_settings COMMAND...: runs a GNOME window manager with settings of the test's own: no
# animations, which a loaded machine only slows.
gnome_settings() {
    mkdir -p "$E2E_DIR/wm-config/glib-2.0/settings"
    printf '[org/gnome/desktop/interface]\nenable-animations=false\n' \
        >"$E2E_DIR/wm-config/glib-2.0/settings/keyfile"
    XDG_CONFIG_HOME=$E2E_DIR/wm-config GSETTINGS_BACKEND=keyfile "$@"
}

# start_wm NAME: a window manager, once it has taken the screen. Its settings are the test's,
# under the test's home: none of the user's.
start_wm() {
    local log=$E2E_DIR/$1.log
    case "$1" in
    openbox) openbox --sm-disable >"$log" 2>&1 & ;;
    openbox+picom)
        start_wm openbox
        # Xvfb has no GL: picom's plain X rendering.
        picom --backend xrender --no-fading-openclose >"$log" 2>&1 &
        ;;
    icewm) ICEWM_PRIVCFG=$E2E_DIR/icewm icewm >"$log" 2>&1 & ;;
    xfwm4)
        # Its settings come from xfconf, over the session bus.
        start_session_bus
        xfwm4 --compositor=on --sm-client-disable >"$log" 2>&1 &
        ;;
    fluxbox)
        # No wallpaper: without a program to set one, fluxbox's own setter (fbsetbg) opens a
        # box saying so. A setter that does nothing, first on its path.
        mkdir -p "$E2E_DIR/fluxbox-bin"
        printf '#!/bin/sh\n' >"$E2E_DIR/fluxbox-bin/fbsetbg"
        chmod +x "$E2E_DIR/fluxbox-bin/fbsetbg"
        PATH=$E2E_DIR/fluxbox-bin:$PATH fluxbox >"$log" 2>&1 &
        ;;
    metacity)
        start_session_bus
        gnome_settings metacity --replace >"$log" 2>&1 &
        ;;
    mutter)
        start_session_bus
        gnome_settings mutter --x11 --replace >"$log" 2>&1 &
        ;;
    kwin_x11)
        start_session_bus
        kwin_x11 --replace >"$log" 2>&1 &
        ;;
    i3)
        # i3's own defaults, but no bar (it would need a status command) and no first-run
        # wizard.
        printf '# i3 config file (v4)\nfont pango:DejaVu Sans 10\nfloating_modifier Mod1\n' >"$E2E_DIR/i3.config"
        i3 -c "$E2E_DIR/i3.config" >"$log" 2>&1 &
        ;;
    jwm | blackbox | cwm | awesome) "$1" >"$log" 2>&1 & ;;
    ctwm) ctwm -W >"$log" 2>&1 & ;; # no welcome window
    wmaker) wmaker --no-dock --no-clip --dont-restore >"$log" 2>&1 & ;;
    marco)
        # Its settings' schemas come with mate-settings-daemon-common.
        start_session_bus
        gnome_settings marco --replace >"$log" 2>&1 &
        ;;
    xfce4-session)
        start_session_bus
        xfce4-session >"$log" 2>&1 &
        ;;
    lxqt-session)
        # LXQt's window manager is whichever the session names: openbox.
        start_session_bus
        mkdir -p "$HOME/.config/lxqt"
        printf '[General]\nwindow_manager=openbox\n' >"$HOME/.config/lxqt/session.conf"
        lxqt-session >"$log" 2>&1 &
        ;;
    *) fail "no window manager $1" ;;
    esac
    E2E_PIDS+=($!)
    wait_for "the window manager" sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
    # Said to run is not yet managing windows: one mapped meanwhile may never show.
    [ -x "${VOLTRIX_WM_READY:-}" ] || fail "VOLTRIX_WM_READY names no window manager probe (ctest sets it)"
    wait_for "the window manager to manage a window" "$VOLTRIX_WM_READY"
}

# x_search ARGUMENTS...: xdotool search, asked again when a window went away while xdotool
# walked the tree: that stops it with an X error (BadWindow), status 1 and nothing printed,
# which a check for a window gone would take for an answer, and a plain search for a failure.
# Seen under load: marco destroys the frame of a dialog just closed a while after. Its status
# otherwise as xdotool's: 0 when found, 1 when not; 2 when every try met an error.
x_search() {
    local errors=$E2E_DIR/x-search.$BASHPID.err found status end
    end=$(patience_end)
    while :; do
        status=0
        found=$(xdotool search "$@" 2>"$errors") || status=$?
        grep -q 'X Error' "$errors" || break
        if [ "$SECONDS" -ge "$end" ]; then
            echo "xdotool search $* met X errors until the deadline: $(head -n1 "$errors")" >&2
            found='' status=2
            break
        fi
        sleep 0.05
    done
    grep -v 'X Error' "$errors" >&2 || true
    rm -f "$errors"
    [ -z "$found" ] || printf '%s\n' "$found"
    return "$status"
}

# game_window_gone WINDOW: the window is none of the game's on screen (and xdotool could say).
game_window_gone() {
    local shown status=0
    shown=$(x_search --onlyvisible --pid "$GAME_PID") || status=$?
    [ "$status" -le 1 ] && ! grep -qxF "$1" <<<"$shown"
}

# client_size WINDOW: sets WIDTH and HEIGHT to the window's client size; fails when the window
# has gone meanwhile.
client_size() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) && [ -n "$geometry" ] || return 1
    eval "$geometry"
}

# shown_count: how many windows of the game are on screen.
shown_count() { grep -c . <<<"$(x_search --onlyvisible --pid "$GAME_PID")" || true; }

# shown_normally WINDOW: mapped, and in the normal state for the window manager (not
# minimised, not withdrawn).
shown_normally() {
    grep -q 'Map State: IsViewable' <<<"$(xwininfo -id "$1" 2>/dev/null)" &&
        xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal'
}

# start_game BINARY: starts the game; sets GAME_PID.
start_game() {
    "$@" >"$E2E_DIR/game.out" 2>"$E2E_DIR/game.err" &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

# game_window WIDTH HEIGHT: prints the id of the game's visible window of that client size.
game_window() {
    local w
    for w in $(x_search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        client_size "$w" || continue
        if [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# window_position ID: prints "X Y" of the window's client area on the screen.
window_position() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y"
}

# toplevel ID: prints the window's ancestor just below the root (its frame under a window
# manager, the window itself without one), in decimal.
toplevel() {
    local w=$(($1)) parent root
    root=$(($(xwininfo -root | awk '/Window id:/{print $4}')))
    while :; do
        parent=$(($(xwininfo -tree -id "$w" | awk '/Parent window id:/{print $4}')))
        [ "$parent" -eq "$root" ] && break
        w=$parent
    done
    echo "$w"
}

# outer_at ID X Y: the window's outer window (its frame under a window manager) has its
# top-left corner at (X, Y).
outer_at() {
    local info
    info=$(xwininfo -id "$(toplevel "$1")")
    grep -q "Absolute upper-left X:  $2\$" <<<"$info" && grep -q "Absolute upper-left Y:  $3\$" <<<"$info"
}

# window_under X Y: moves the pointer there and prints the top-level window that a click
# would reach, 0 for the desktop.
window_under() {
    xdotool mousemove "$1" "$2"
    local WINDOW X Y SCREEN
    eval "$(xdotool getmouselocation --shell)"
    if [ "$(($WINDOW))" -eq "$(($(xwininfo -root | awk '/Window id:/{print $4}')))" ]; then
        echo 0
    else
        toplevel "$WINDOW"
    fi
}

# screenshot NAME: the screen as NAME.png; the window SHOT_WINDOW alone, as it drew itself,
# where that is set.
screenshot() {
    import -display "$DISPLAY" -window "${SHOT_WINDOW:-root}" "$E2E_DIR/$1.png"
}

# waiting_for_events PID: the process's main thread is blocked in poll, its event loop's wait:
# not painting, and not in one of the game's pauses (a turn is shown tilted for a moment, the
# thread asleep, with the stickers' centres already where they end).
waiting_for_events() {
    local call
    read -r call _ <"/proc/$1/syscall" 2>/dev/null || return 1
    [ "$call" = 7 ] || [ "$call" = 271 ] # poll, ppoll
}

# still_screen NAME: a screenshot NAME that a second one, taken after it, shows again.
still_screen() {
    screenshot "$1" && screenshot "$1-again" && same_image "$1" "$1-again"
}

# pixel SHOT X Y: prints the colour at (X, Y) of a screenshot as RRGGBB.
pixel() {
    convert "$E2E_DIR/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# pixels SHOT X Y [X Y]...: the colours (RRGGBB) of many pixels of a screenshot, one per line,
# in one reading of it.
pixels() {
    local shot=$1 format=""
    shift
    while [ "$#" -ge 2 ]; do
        format+="%[hex:p{$1,$2}]\n"
        shift 2
    done
    convert "$E2E_DIR/$shot.png" -format "$format" info: | cut -c1-6
}

# start_dialog_gone: true once no start dialog is on screen.
start_dialog_gone() {
    local status=0
    x_search --onlyvisible --name '^VOLTRIX$' >/dev/null 2>&1 || status=$?
    [ "$status" -eq 1 ]
}

# settle WINDOW...: the game has handled every event the X server gave it so far (it answers
# a ping to each WINDOW), and the window manager every request the game made meanwhile (it
# manages a window of its own, mapped after): twice, for what the window manager's answer
# makes the game do. Before a request of the test's that a late one of the game's would undo.
# A ping not answered within the helper's ten seconds is sent again: a loaded game is slow.
settle() {
    local round
    for round in 1 2; do
        wait_for "the game to answer a ping" "$VOLTRIX_ROUND_TRIP" "$@"
        wait_for "the window manager to manage a window" "$VOLTRIX_WM_READY"
    done
}

# until_done DESCRIPTION ACTION CHECK: runs ACTION, which sends a key or a click and says by
# its status whether the server could deliver it (0) or not (LOST: the window did not have
# the focus, or was not under the pointer). A delivered action is never sent again: the game's
# answer (CHECK) is waited for as long as wait_for would. A lost one is sent again.
LOST=75
until_done() {
    local what=$1 action=$2 check=$3 deadline status
    deadline=$(patience_end)
    while :; do
        status=0
        "$action" >/dev/null 2>&1 || status=$?
        [ "$status" -eq 0 ] && break
        [ "$status" -eq "$LOST" ] || fail "$what: the action failed ($status)"
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out sending what $what needs"
        sleep 0.1
    done
    wait_for "$what" "$check"
}

# focused WINDOW: true when the server's input focus is on WINDOW, so that keys go to it.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# keys_to WINDOW KEYS...: activates WINDOW and sends KEYS to it; LOST when the focus did not
# come to it. Without a window manager the focus is set directly.
keys_to() {
    local window=$1
    shift
    timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null ||
        timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
    focused "$window" || return "$LOST"
    xdotool key "$@"
}

# send_keys WINDOW KEYS...: KEYS to WINDOW, sent again only while they cannot be delivered.
send_keys() {
    SEND_TO=$1
    SEND_KEYS=("${@:2}")
    keys_to_window() { keys_to "$SEND_TO" "${SEND_KEYS[@]}"; }
    until_done "keys ${SEND_KEYS[*]} to window $SEND_TO" keys_to_window true
}

# window_origin WINDOW: the screen position of WINDOW's top-left pixel, as "X Y".
window_origin() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { print x, $NF; found = 1 } END { exit !found }'
}

# click_in WINDOW X Y: a left click at (X, Y) of WINDOW; LOST when the pointer did not come
# there (the window was still being placed, or moved).
click_in() {
    local X Y WINDOW SCREEN origin
    origin=$(window_origin "$1") || return "$LOST"
    xdotool mousemove $((${origin% *} + $2)) $((${origin#* } + $3)) || return "$LOST"
    eval "$(xdotool getmouselocation --shell 2>/dev/null)"
    [ "$(window_origin "$1")" = "$origin" ] && [ "$X $Y" = "$((${origin% *} + $2)) $((${origin#* } + $3))" ] ||
        return "$LOST"
    xdotool click 1
}

# close_request WINDOW: asks the window manager to close the window, as its close box does
# (_NET_CLOSE_WINDOW). Not by a key: a window manager under load may not yet have taken its
# keys, and not every one has a key for it (kwin's come from a service of its own).
close_request() { wmctrl -i -c "$1"; }

# close_start_dialog: closes the start dialog through the window manager's close command.
close_start_dialog() {
    wait_for "the start dialog" start_dialog
    send_close() { close_request "$(start_dialog)"; }
    until_done "the start dialog to close" send_close start_dialog_gone
}

# start_dialog: prints the id of the start dialog on screen.
start_dialog() { x_search --onlyvisible --name '^VOLTRIX$' 2>/dev/null | head -n1 | grep .; }

# stickers_shown SHOT WX WY CENTRES...: true when every sticker the helper lists (with its
# turn codes) shows its colour at its centre in a new screenshot SHOT.
stickers_shown() {
    local shot=$1 wx=$2 wy=$3
    shift 3
    screenshot "$shot"
    local listed format="" expected="" x y colour number
    # Window pixels are logical: on screen they are SCALE device pixels each.
    listed=$("$@" | awk -v s="${SCALE:-1}" '{ printf "%d %d %s %s\n", int($1 * s + s / 2), int($2 * s + s / 2), $3, $4 }')
    while read -r x y colour number; do
        format+="%[hex:p{$((wx + x)),$((wy + y))}] "
        expected+="$colour "
    done <<<"$listed"
    # All pixels in one reading of the screenshot.
    local shown
    shown=$(convert "$E2E_DIR/$shot.png" -format "$format" info: | sed -E 's/([0-9A-F]{6})[0-9A-F]{2}/\1/g')
    [ "$shown" = "$expected" ] ||
        { printf 'with the window at (%s, %s)\nshown:    %s\nexpected: %s\n' "$wx" "$wy" "$shown" "$expected"; return 1; }
}

# --- Playing: these need MAIN (the main window's id), WX, WY (its place) and CENTRES (the
# sticker_centres helper) set; start_play sets them.

start_play() {
    CENTRES=$2
    start_xvfb
    start_openbox
    start_game "$1"
    wait_for "the main window" game_window 482 453
    MAIN=$(waited)
    read -r WX WY < <(window_position "$MAIN")
}

# size N: N window pixels in device pixels at SCALE, rounded.
size() { awk -v s="${SCALE:-1}" -v n="$1" 'BEGIN { printf "%d", n * s + 0.5 }'; }
# near A B: A and B differ by at most one.
near() { [ $(($1 - $2)) -ge -1 ] && [ $(($1 - $2)) -le 1 ]; }

# scaled_main: prints the id of the main window at its size at SCALE.
scaled_main() {
    local w
    for w in $(x_search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        client_size "$w" || continue
        if near "$WIDTH" "$(size 482)" && near "$HEIGHT" "$(size 453)"; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# wait_for_scaled_main: until the main window is on screen at SCALE; sets MAIN, WX and WY.
wait_for_scaled_main() {
    wait_for "the main window at $(size 482) x $(size 453)" scaled_main
    MAIN=$(waited)
    read -r WX WY < <(window_position "$MAIN")
}

# centre NUMBER [HELPER ARGUMENTS...]: the screen position of a sticker's centre.
centre() {
    local n=$1
    shift
    "$CENTRES" "$@" | awk -v n="$n" -v wx="$WX" -v wy="$WY" -v s="${SCALE:-1}" \
        '$4 == n { print wx + int($1 * s + s / 2), wy + int($2 * s + s / 2) }'
}

# drag FROM TO: a left-button drag from one sticker to another, as a person makes it.
drag() {
    local x1 y1 x2 y2
    read -r x1 y1 < <(centre "$1")
    read -r x2 y2 < <(centre "$2")
    xdotool mousemove "$x1" "$y1" mousedown 1
    xdotool mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2))
    xdotool mousemove "$x2" "$y2" mouseup 1
}

# wait_for_cube DESCRIPTION [HELPER ARGUMENTS...]: until the screen shows that cube.
# With CUBE_FROM_WINDOW set, the stickers are read from the main window's own picture, not
# the screen's.
wait_for_cube() {
    local what=$1 shot
    shift
    shot="cube-$(echo "$what" | tr -c 'a-z0-9\n' '-')"
    if [ -n "${CUBE_FROM_WINDOW:-}" ]; then
        SHOT_WINDOW=$MAIN wait_for "$what" stickers_shown "$shot" 0 0 "$CENTRES" "$@"
    else
        wait_for "$what" stickers_shown "$shot" "$WX" "$WY" "$CENTRES" "$@"
    fi
}

# menu LETTER: opens the popup menu from the keyboard and chooses the item by its access letter.
menu() {
    MENU_BEFORE=$(shown_count)
    open_menu() { keys_to "$MAIN" Menu; }
    menu_shown() { [ "$(shown_count)" -gt "$MENU_BEFORE" ]; }
    until_done "the popup menu" open_menu menu_shown
    xdotool key "$1"
}

# start_dialog_button N: clicks button N (1..4) of the start dialog; for a button that closes
# it (1 and 4), until it has gone.
start_dialog_button() {
    wait_for "the start dialog" start_dialog
    local tops=(0 12 40 68 96)
    BUTTON_TOP=${tops[$1]}
    # Relative to the dialog where it is now: a window manager may still be placing it. With
    # the focus on it first: a window manager that has just given the focus elsewhere (mutter,
    # to the main window, when the options dialog closes) may take a click on the dialog for
    # its own, to focus it, and not pass it on.
    click_button() {
        local dialog
        dialog=$(start_dialog) || return "$LOST"
        timeout 10 xdotool windowactivate --sync "$dialog" 2>/dev/null ||
            timeout 10 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
        focused "$dialog" || return "$LOST"
        click_in "$dialog" 64 "$BUTTON_TOP"
    }
    if [ "$1" -eq 1 ] || [ "$1" -eq 4 ]; then
        until_done "the start dialog to close" click_button start_dialog_gone
    else
        until_done "the click on button $1" click_button true
    fi
}

# window_shot NAME: the main window's area of a new screenshot, as NAME.png.
window_shot() {
    screenshot "$1-screen"
    convert "$E2E_DIR/$1-screen.png" -crop "482x453+$WX+$WY" +repage "$E2E_DIR/$1.png"
}

# other_window: prints the id of a visible window of the game that is neither the main window
# nor the start dialog (a message box, a file dialog, the options dialog), at SCALE. The main
# window is MAIN where that is set (a tiling window manager gives it a size of its own).
other_window() {
    local w
    for w in $(x_search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        [ "$w" != "${MAIN:-}" ] || continue
        client_size "$w" || continue
        if ! { near "$WIDTH" "$(size 482)" && near "$HEIGHT" "$(size 453)"; } &&
            ! { near "$WIDTH" "$(size 129)" && near "$HEIGHT" "$(size 277)"; }; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# wait_window_gone ID: until the window is no longer shown.
wait_window_gone() {
    wait_for "window $1 to close" game_window_gone "$1"
}

# close_window ID: asks the window manager to close the window until it has gone.
close_window() {
    CLOSING=$1
    send_close_request() { close_request "$CLOSING"; }
    closed() { game_window_gone "$CLOSING"; }
    until_done "window $CLOSING to close" send_close_request closed
}

# answer_box: presses Enter in the message box on screen until it has gone.
answer_box() {
    wait_for "the message box" other_window
    BOX=$(waited)
    press_ok() { keys_to "$BOX" Return; }
    box_gone() { game_window_gone "$BOX"; }
    until_done "window $BOX to close" press_ok box_gone
}

# file_dialog PATH: waits for the game's file dialog and chooses PATH in it.
file_dialog() {
    wait_for "the file dialog" other_window
    FILE_DIALOG=$(waited)
    FILE_PATH=$1
    file_dialog_gone() { game_window_gone "$FILE_DIALOG"; }
    type_path() {
        keys_to "$FILE_DIALOG" ctrl+a || return
        xdotool type --delay 5 "$FILE_PATH"
        xdotool key Return
    }
    until_done "the file dialog to take $FILE_PATH" type_path file_dialog_gone
}

# see_through_spot COLOUR: prints the screen place "X Y" of a white part of the cube's window
# (at WX, WY) where COLOUR, that of the window below, shows through; fails where none does.
# Within a level or two: mutter's compositor has been seen to shift every colour by one.
see_through_spot() {
    screenshot around
    local xy x y
    for xy in "5 5" "240 10" "470 440" "40 300"; do
        read -r x y <<<"$xy"
        ! near_colour "$(pixel around $((WX + x)) $((WY + y)))" "$1" || { echo "$((WX + x)) $((WY + y))"; return 0; }
    done
    return 1
}

# near_colour RRGGBB RRGGBB: no channel of the two differs by more than 2.
near_colour() {
    local c
    for c in 0 2 4; do
        near2 $((16#${1:$c:2})) $((16#${2:$c:2})) || return 1
    done
}
near2() { [ $(($1 - $2)) -ge -2 ] && [ $(($1 - $2)) -le 2 ]; }

# click_reaches_below X Y: a click there reaches the window below (click_target, whose
# presses are logged in $E2E_DIR/clicks).
click_reaches_below() {
    local clicks
    clicks=$(wc -l <"$E2E_DIR/clicks")
    xdotool mousemove "$1" "$2" click 1
    wait_for "the click on white to reach the window below" sh -c "[ \$(wc -l <'$E2E_DIR/clicks') -gt $clicks ]"
}

# drag_window_from X Y: a left-button drag from (X, Y), 100 pixels right and 50 down in five
# steps. A window manager takes a window's move over at the first motion, a pixel away.
drag_window_from() {
    local x=$1 y=$2 step
    xdotool mousemove "$x" "$y" mousedown 1 mousemove $((x + 1)) "$y"
    for step in 1 2 3 4 5; do
        xdotool mousemove $((x + 1 + 20 * step)) $((y + 10 * step))
    done
    xdotool mouseup 1
}

# box_off_centre WINDOW: how far the centre of the window's frame and all lies from the
# centre of the screen's work area (what panels leave of it), "DX DY". The frame is the one
# the window manager declares: some draw theirs in a larger window with invisible borders.
box_off_centre() {
    local area frame
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
    [ -n "$area" ] || area="0 0 $(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')"
    frame=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
    if [ -n "$frame" ]; then
        xwininfo -id "$1"
    else
        frame="0 0 0 0"
        xwininfo -id "$(toplevel "$1")"
    fi | awk -v area="$area" -v frame="$frame" '
        BEGIN { split(area, a, " "); split(frame, f, " ") }
        /Absolute upper-left X:/ { x = $4 - f[1] } /Absolute upper-left Y:/ { y = $4 - f[3] }
        /Width:/ { w = $2 + f[1] + f[2] } /Height:/ { h = $2 + f[3] + f[4] }
        END { print int(x + w / 2 - (a[1] + a[3] / 2)), int(y + h / 2 - (a[2] + a[4] / 2)) }'
}
# box_centred WINDOW: the window's outer window is in the middle of the screen, to a pixel.
box_centred() {
    local ox oy
    read -r ox oy < <(box_off_centre "$1") && echo "off the middle by ($ox, $oy)" && near "$ox" 0 && near "$oy" 0
}

# same_image A B: true when two screenshots hold the same pixels (their files may differ).
same_image() {
    [ "$(compare -metric AE "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" null: 2>&1)" = 0 ]
}

# start_orca: a session bus of the test's own with openbox and Orca on it, Orca's spoken lines
# in $log; said TEXT (a line beginning with TEXT was spoken) and spoken PATTERN (how many
# lines match the extended regular expression) read them. Call after start_xvfb.
start_orca() {
    # A session bus of the test's own: the accessibility bus and Orca live on it.
    read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 \
        --print-pid=1 | paste -s -d ' ')
    export DBUS_SESSION_BUS_ADDRESS
    E2E_PIDS+=("$bus_pid")
    start_openbox
    log=$E2E_DIR/orca.log
    # Orca writes its log through a buffer: opened line by line here, so that each line is there
    # to wait for as it is spoken. Orca refuses to start while a process of this user is named
    # orca, and names itself so: this one keeps its own name and looks for no other, so that it
    # runs beside the player's own Orca or another test's (its bus, runtime folder and settings
    # are its own).
    /usr/bin/python3 -c '
import builtins, runpy, sys
log, settings = sys.argv[1], sys.argv[2]
plain_open = builtins.open
def line_open(file, mode="r", *args, **kwargs):
    if file == log:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_open
sys.argv = ["orca", "--debug-file", log, "-u", settings]
cli = runpy.run_path("/usr/bin/orca", run_name="orca_cli")
main = cli["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
sys.exit(main())
' "$log" "$E2E_DIR/orca-settings" >"$E2E_DIR/orca.out" 2>&1 &
    E2E_PIDS+=($!)

    wait_for "the screen reader" said "Screen reader on."
}

# said TEXT: Orca has spoken a line that begins with TEXT.
said() { grep -qF "SPEECH OUTPUT: '$1" "$log" 2>/dev/null; }
# spoken PATTERN: how many lines Orca has spoken that match the extended regular expression.
spoken() { grep -cE "SPEECH OUTPUT: '$1" "$log" 2>/dev/null || true; }
