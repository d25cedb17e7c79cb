#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A game solved by drags: the first new cube of a run (25 known turns, each in direction 1),
# undone turn by turn from the last, then the congratulation box and the start dialog.
# Usage: solved_game.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin solved-game
start_play "$1" "$2"

scramble=(1 1 10 3 4 8 4 2 5 5 1 6 1 10 1 4 11 5 9 4 8 10 8 4 2)
# For each layer, two stickers in view whose drag turns it back (10 and 11 turn the slices
# of 6 and 5).
undo=([1]="2 22" [2]="5 24" [3]="7 25" [4]="41 46" [5]="26 28" [6]="8 13" [7]="8 26"
    [8]="13 28" [9]="20 32" [10]="8 13" [11]="26 28")

start_dialog_button 1
wait_for_cube "the scrambled cube" --scramble 25
for ((i = ${#scramble[@]} - 1; i > 0; --i)); do
    drag ${undo[${scramble[$i]}]}
    # The cube after the first i turns only.
    moves=()
    for ((k = 0; k < i; ++k)); do moves+=("$((scramble[k] + 256))"); done
    wait_for_cube "turn $i undone" "${moves[@]}"
done
drag ${undo[${scramble[0]}]}
wait_for "the congratulation" other_window
screenshot congratulation
answer_box
close_start_dialog # the start dialog comes after the win
wait_for_cube "the solved cube"
pass
