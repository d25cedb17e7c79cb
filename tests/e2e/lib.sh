# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Helpers for driving the real game on a private X display. Source it, then call
# e2e_begin NAME. Everything started here is stopped when the script exits.
set -euo pipefail

E2E_PIDS=()
E2E_OK=0

e2e_begin() {
    E2E_NAME=$1
    E2E_DIR=${E2E_ARTIFACTS:-$PWD/e2e-artifacts}/$E2E_NAME
    rm -rf "$E2E_DIR"
    mkdir -p "$E2E_DIR"
    export XDG_RUNTIME_DIR=$E2E_DIR/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    export LANG=C.UTF-8
    unset WAYLAND_DISPLAY QT_SCALE_FACTOR
    export QT_QPA_PLATFORM=xcb
    trap e2e_end EXIT
}

e2e_end() {
    local status=$?
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ "$E2E_OK" -eq 1 ] && [ "$status" -eq 0 ]; then
        rm -rf "$E2E_DIR"
    else
        echo "e2e $E2E_NAME failed; screenshots and logs are in $E2E_DIR" >&2
        [ "$status" -ne 0 ] || status=1
    fi
    exit "$status"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() { E2E_OK=1; echo "PASS: $E2E_NAME"; }

# wait_for DESCRIPTION COMMAND...: polls until COMMAND succeeds; fails after 30 s.
wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + 30))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
        sleep 0.05
    done
}

# start_xvfb [WIDTHxHEIGHT]: a private X server; sets DISPLAY.
start_xvfb() {
    local size=${1:-1280x1024}
    local fdfile=$E2E_DIR/display
    : >"$fdfile"
    # -noreset: the server keeps its state (the desktop colour) when a client leaves.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fdfile" 2>"$E2E_DIR/xvfb.log" &
    E2E_PIDS+=($!)
    wait_for "the X server" test -s "$fdfile"
    export DISPLAY=:$(head -n1 "$fdfile")
    wait_for "the X server to answer" xdpyinfo
}

start_openbox() {
    openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for "the window manager" sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
}

# start_game BINARY: starts the game; sets GAME_PID.
start_game() {
    "$1" >"$E2E_DIR/game.out" 2>"$E2E_DIR/game.err" &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

# game_window WIDTH HEIGHT: prints the id of the game's visible window of that client size.
game_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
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

screenshot() {
    import -display "$DISPLAY" -window root "$E2E_DIR/$1.png"
}

# pixel SHOT X Y: prints the colour at (X, Y) of a screenshot as RRGGBB.
pixel() {
    convert "$E2E_DIR/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# close_start_dialog: closes the start dialog through the window manager's close command.
close_start_dialog() {
    local dialog
    wait_for "the start dialog" game_window 129 277
    dialog=$(game_window 129 277)
    xdotool windowactivate --sync "$dialog" key alt+F4
    wait_for "the start dialog to close" sh -c "! xdotool search --onlyvisible --name '^VOLTRIX\$'"
}

# stickers_shown SHOT WX WY CENTRES...: true when every sticker the helper lists (with its
# turn codes) shows its colour at its centre in a new screenshot SHOT.
stickers_shown() {
    local shot=$1 wx=$2 wy=$3
    shift 3
    screenshot "$shot"
    local x y colour number
    while read -r x y colour number; do
        [ "$(pixel "$shot" $((wx + x)) $((wy + y)))" = "$colour" ] || return 1
    done < <("$@")
}
