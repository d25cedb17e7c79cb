#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Playing as a person does: the right-click menu on the cube (not on its white parts), a drag
# from sticker to sticker that turns a layer on screen, and Ctrl+Z that puts it back.
# Usage: play.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
binary=$1
centres=$2
e2e_begin play

start_xvfb
start_openbox
start_game "$binary"
wait_for "the main window" game_window 482 453
main=$(game_window 482 453)
close_start_dialog
read -r wx wy < <(window_position "$main")
game=$(toplevel "$main")
wait_for "the solved cube" stickers_shown solved "$wx" "$wy" "$centres"

centre() { "$centres" | awk -v n="$1" '$4 == n { print $1, $2 }'; }
visible_windows() { xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l; }
windows=$(visible_windows)

# A right click on a white part would reach whatever lies below, not the game: the X server
# sends a click to the window under the pointer, and the game's window has a hole there.
[ "$(window_under $((wx + 5)) $((wy + 5)))" != "$game" ] || fail "a click on white reaches the game"

# On the cube it opens the menu; Escape closes it.
read -r x y < <(centre 44)
xdotool mousemove $((wx + x)) $((wy + y)) click 3
wait_for "the popup menu" sh -c "[ \$(xdotool search --onlyvisible --pid $GAME_PID | wc -l) -gt $windows ]"
screenshot menu
xdotool key Escape
wait_for "the popup menu to close" sh -c "[ \$(xdotool search --onlyvisible --pid $GAME_PID | wc -l) -eq $windows ]"

# Press on sticker 41, drag to 53, release: layer 4 turns forward.
read -r x1 y1 < <(centre 41)
read -r x2 y2 < <(centre 53)
xdotool mousemove $((wx + x1)) $((wy + y1)) mousedown 1
xdotool mousemove $((wx + (x1 + x2) / 2)) $((wy + (y1 + y2) / 2))
xdotool mousemove $((wx + x2)) $((wy + y2)) mouseup 1
wait_for "the turned layer" stickers_shown turned "$wx" "$wy" "$centres" 0xFF04

xdotool key ctrl+z
wait_for "the undone turn" stickers_shown undone "$wx" "$wy" "$centres"
pass
