#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The game starts with one borderless window of 482 x 453 at (348, 129) and the start
# dialog over it at (456, 156), frame and all, with or without a window manager; its message
# boxes are centred on the screen, frame and all.
# Usage: startup.sh VOLTRIX_BINARY bare|openbox
. "$(dirname "$0")/lib.sh"
binary=$1
mode=$2
e2e_begin "startup-$mode"

start_xvfb
[ "$mode" = openbox ] && start_openbox
# Without a runtime folder, Qt picks one of its own: nothing for the player to read.
env -u XDG_RUNTIME_DIR "$binary" >"$E2E_DIR/game.out" 2>"$E2E_DIR/game.err" &
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")

wait_for "the main window" game_window 482 453
[ ! -s "$E2E_DIR/game.err" ] || fail "the game wrote: $(cat "$E2E_DIR/game.err")"
main=$(game_window 482 453)
wait_for "the start dialog" game_window 129 277
dialog=$(waited)

[ "$(window_position "$main")" = "348 129" ] || fail "main window at $(window_position "$main")"
# The dialog's designed place is its outer window's: the frame's under a window manager.
wait_for "the start dialog at its place" outer_at "$dialog" 456 156
[ "$(xdotool getwindowname "$dialog")" = "VOLTRIX" ] || fail "start dialog caption"
count=0
for w in $(x_search --onlyvisible --pid "$GAME_PID"); do
    client_size "$w" || continue
    if [ "$WIDTH" -eq 482 ] && [ "$HEIGHT" -eq 453 ]; then count=$((count + 1)); fi
done
[ "$count" -eq 1 ] || fail "$count main windows"

# Borderless: the window asks for no decorations, and a window manager gives it no frame.
# _MOTIF_WM_HINTS holds flags, functions, decorations, ...: flag 2 says decorations apply.
hints=$(xprop -id "$main" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
read -r flags _ decorations _ <<<"$hints"
[ $((flags & 2)) -ne 0 ] && [ $((decorations)) -eq 0 ] ||
    fail "main window asks for decorations: $hints"
if [ "$mode" = openbox ]; then
    wait_for "the frame extents" sh -c "xprop -id $main _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0'"
fi

# The dialog is in front: its own pixels show where it covers the main window.
read -r dx dy < <(window_position "$dialog")
screenshot start
inside=$(pixel start $((dx + 64)) $((dy + 200)))
[ "$inside" != FFFFFF ] || fail "the start dialog is not in front (white at its centre)"

# A message box sits in the middle of the screen, frame and all: the About box, from a
# click on the start dialog's picture.
xdotool mousemove $((dx + 64)) $((dy + 250)) click 1
wait_for "the About box" other_window
box=$(waited)
deadline=$((SECONDS + 30))
until box_centred "$box"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the About box is $(box_off_centre "$box") pixels off the screen's centre"
    sleep 0.05
done
pass
