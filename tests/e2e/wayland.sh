#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The game on Wayland: weston runs as a window of a private X server (its X11 back end takes
# input from xdotool, its headless one takes none), the game is its client. The cube shows
# through its white parts, the start dialog comes back when minimised and its button works, a
# drag turns a layer and the popup menu undoes it.
# Usage: wayland.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY FIND_ON_SCREEN_BINARY PICTURE
. "$(dirname "$0")/lib.sh"
binary=$1
CENTRES=$2
find_on_screen=$3
picture=$4
e2e_begin wayland

desktop=3A6EA5
start_xvfb
cat >"$E2E_DIR/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff${desktop}
panel-position=none
EOF
weston --config="$E2E_DIR/weston.ini" --backend=x11-backend.so --use-pixman \
    --socket=wayland-voltrix --width=1024 --height=768 >"$E2E_DIR/weston.log" 2>&1 &
E2E_PIDS+=($!)
output() { xdotool search --onlyvisible --class '^Weston Compositor$' | head -n1 | grep .; }
wait_for "weston's output" output
# Weston draws the desktop once its shell client runs.
desktop_shown() { screenshot desktop && [ "$(pixel desktop 500 400)" = "$desktop" ]; }
wait_for "weston's desktop" desktop_shown
# Weston follows the X pointer by its moves from where it entered the output: enter it.
xdotool mousemove 1200 1000 mousemove 500 400

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-voltrix start_game "$binary"

# found NAME WHAT...: the screen shows it; its place on the X screen is in NAME.found.
found() {
    local name=$1
    shift
    screenshot "$name" && "$find_on_screen" "$E2E_DIR/$name.png" "$@" >"$E2E_DIR/$name.found"
}
# Rows from 40 down: the dialog's scrolling banner lies over the rows above.
wait_for "the start dialog" found dialog picture "$picture" 40
read -r px py <"$E2E_DIR/dialog.found"
cube_found() { "$CENTRES" | found cube stickers; }
wait_for "the cube" cube_found
read -r WX WY <"$E2E_DIR/cube.found"
[ "$(pixel cube $((WX + 5)) $((WY + 5)))" = "$desktop" ] || fail "the window's white parts hide the desktop"
# The place found is a few pixels from the window's own: a cube is recognised near it.
cube_near() { "$CENTRES" "$@" | found cube-now stickers "$WX" "$WY"; }
wait_for_cube() {
    local what=$1
    shift
    wait_for "$what" cube_near "$@"
}

# Qt's own decorations give the dialog a minimise box: the dialog comes back from it. The
# picture lies at (0, 121) in the dialog, the box at (68, -15) above its client area.
xdotool mousemove $((px + 68)) $((py - 121 - 15)) click 1
moved() { found dialog picture "$picture" 40 && [ "$(cat "$E2E_DIR/dialog.found")" != "$px $py" ]; }
wait_for "the start dialog back from its minimise box" moved
read -r px py <"$E2E_DIR/dialog.found"

# "Nouveau CUBE", its middle at (64, 12) in the dialog.
xdotool mousemove $((px + 64)) $((py - 121 + 12)) click 1
wait_for_cube "the first scramble" --scramble 25
dialog_gone() { ! found dialog picture "$picture" 40; }
wait_for "the start dialog to close" dialog_gone

drag 41 53 # layer 4 forward
wait_for_cube "the turned layer" --scramble 25 0xFF04

# A right click on a sticker opens the menu; its first item undoes the turn.
read -r x y < <(centre 44)
xdotool mousemove "$x" "$y"
# Weston draws the pointer into the picture: look beside it, where the menu opens.
beside() { convert "$E2E_DIR/$1.png" -crop "60x60+$((x + 30))+$((y + 30))" +repage "$E2E_DIR/$2.png"; }
screenshot before-menu-screen
beside before-menu-screen before-menu
xdotool click 3
menu_shown() { screenshot menu-screen && beside menu-screen menu && ! same_image menu before-menu; }
wait_for "the popup menu" menu_shown
xdotool key Down Return
wait_for_cube "the undone turn" --scramble 25
pass
