#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The window's shape and its pixels change together: while layers turn with their animation
# and the view turns on its own, no look at the screen between two requests of the game (or
# of the window manager, which may copy the shape onto its frame) shows the window's white or
# the desktop where the window can show.
# Usage: shape_and_pixels.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY SHAPE_WATCH_BINARY
#        MAKE_SAVED_CUBE_BINARY bare|openbox
. "$(dirname "$0")/lib.sh"
binary=$1
CENTRES=$2
watch=$3
make_saved_cube=$4
mode=$5
e2e_begin "shape-and-pixels-$mode"
desktop=3A6EA5
start_xvfb
xsetroot -solid "#$desktop"
# Started with a saved cube (one layer turned), the game shows no start dialog: without a
# window manager nothing could close it.
"$make_saved_cube" "$E2E_DIR/start.vx3"
turns=(0xFF04)
if [ "$mode" = openbox ]; then
    start_openbox
fi
start_game "$binary" "$E2E_DIR/start.vx3"
wait_for "the main window" game_window 482 453
MAIN=$(waited)
read -r WX WY < <(window_position "$MAIN")
wait_for_cube "the saved cube" "${turns[@]}"

"$watch" "$MAIN" "$desktop" "$E2E_DIR/stop" >"$E2E_DIR/watch.out" 2>&1 &
watcher=$!
E2E_PIDS+=("$watcher")
wait_for "the watcher" grep -q watching "$E2E_DIR/watch.out"

for turn in 1 2; do
    drag 41 53 # layer 4 forward, animated
    turns+=(0xFF04)
    wait_for_cube "turn $turn" "${turns[@]}"
done

# menu_item LETTER: a right click on a sticker opens the menu; the letter chooses an item.
menu_item() {
    local x y windows
    windows=$(shown_count)
    read -r x y < <(centre 44)
    xdotool mousemove "$x" "$y" click 3
    menu_open() { [ "$(shown_count)" -gt "$windows" ]; }
    wait_for "the popup menu" menu_open
    xdotool key "$1"
}
menu_item i # "Pivotement  automatique "
turning() { ! stickers_shown turning "$WX" "$WY" "$CENTRES" "${turns[@]}"; }
wait_for "the view to turn" turning
for step in 1 2 3 4 5 6 7 8 9 10; do
    screenshot "turning-$step"
    moved() { screenshot turning-now && ! same_image turning-now "turning-$step"; }
    wait_for "the view to go on turning" moved
done

# Stopped before the menu opens over the cube again.
touch "$E2E_DIR/stop"
status=0
wait "$watcher" || status=$?
cat "$E2E_DIR/watch.out"
[ "$status" -eq 0 ] || fail "the screen showed the shape and the pixels apart"
# From the keyboard: a click on the spinning cube may land where it has just turned away.
menu i
pass
