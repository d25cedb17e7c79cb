#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A new scrambled cube, drags that turn layers, an undo, the view turned by hand, and the
# automatic rotation switched on and off.
# Usage: scramble_and_play.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin scramble-and-play
start_play "$1" "$2"

start_dialog_button 1 # "Nouveau CUBE  ": 25 turns from the fixed generator
wait_for "the start dialog to close" start_dialog_gone
wait_for_cube "the scrambled cube" --scramble 25

drag 41 53 # layer 4 forward
wait_for_cube "the first turn" --scramble 25 0xFF04
drag 2 22 # layer 1 forward
wait_for_cube "the second turn" --scramble 25 0xFF04 0xFF01
xdotool key ctrl+z
wait_for_cube "the undone second turn" --scramble 25 0xFF04

# The view turned by hand: the picture changes, and no layer turns.
menu m # "Pivotement manuel"
window_shot before-rotation
read -r x y < <(centre 44)
xdotool mousemove "$x" "$y" mousedown 1 mousemove $((x + 10)) $((y + 25)) mousemove $((x + 20)) $((y + 50)) mouseup 1
changed() { window_shot rotated && ! same_image before-rotation rotated; }
wait_for "the view to turn" changed
menu m

# Automatic rotation: the picture keeps changing, then holds still once switched off.
menu i # "Pivotement  automatique "
window_shot spinning-1
spinning() { window_shot spinning-2 && ! same_image spinning-1 spinning-2; }
wait_for "the cube to spin" spinning
menu i
# Shots taken two steps of the title's scroll apart: the same timer ticks the title every
# five ticks and would turn a spinning cube at each, so at least five turns lie between them.
title() { xdotool getwindowname "$MAIN"; }
title_moved_from() { [ "$(title)" != "$1" ]; }
still() {
    window_shot still-1 || return 1
    local step
    for step in 1 2; do
        local was
        was=$(title) || return 1
        wait_for "the title to scroll" title_moved_from "$was"
    done
    window_shot still-2 && same_image still-1 still-2
}
wait_for "the cube to hold still" still
pass
