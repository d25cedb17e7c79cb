#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Playing as a person does: the right-click menu on the cube (not on its white parts), a drag
# from sticker to sticker that turns a layer on screen, and Ctrl+Z that puts it back.
# Usage: play.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin play
start_play "$1" "$2"
close_start_dialog
game=$(toplevel "$MAIN")
wait_for_cube "the solved cube"
windows=$(shown_count)

# A right click on a white part would reach whatever lies below, not the game: the X server
# sends a click to the window under the pointer, and the game's window has a hole there.
[ "$(window_under $((WX + 5)) $((WY + 5)))" != "$game" ] || fail "a click on white reaches the game"

# On the cube it opens the menu; Escape closes it.
read -r x y < <(centre 44)
xdotool mousemove "$x" "$y" click 3
menu_open() { [ "$(shown_count)" -gt "$windows" ]; }
wait_for "the popup menu" menu_open
xdotool key Escape
menu_closed() { [ "$(shown_count)" -eq "$windows" ]; }
wait_for "the popup menu to close" menu_closed

drag 41 53 # layer 4 forward
wait_for_cube "the turned layer" 0xFF04
xdotool key ctrl+z
wait_for_cube "the undone turn"
pass
