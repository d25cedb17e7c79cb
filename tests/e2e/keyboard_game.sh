#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A whole game from the keyboard alone: Enter on "Nouveau CUBE", the scrambled cube solved
# with the arrows, Space and Enter, the congratulation closed with Enter, and a new game from
# the start dialog that comes back.
# Usage: keyboard_game.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY KEY_PLAN_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin keyboard-game
plan=$3
start_play "$1" "$2"

# The start dialog opens with "Nouveau CUBE" focused. Pressed once only: a second Enter would
# reach the cube and show its cursor before the plan does.
wait_for "the start dialog" start_dialog
press_enter() { keys_to "$(start_dialog)" Return; }
until_done "the start dialog to close" press_enter start_dialog_gone
turns=(--scramble 25)
wait_for_cube "the scrambled cube" "${turns[@]}"

"$plan" >"$E2E_DIR/plan" || fail "no plan"
count=$(wc -l <"$E2E_DIR/plan")
n=0
while read -r line; do
    n=$((n + 1))
    turn=${line##* }
    # The keys of one turn, slowly enough for a busy server to keep their order.
    xdotool key --delay 20 ${line% *}
    turns+=("$turn")
    [ "$n" -lt "$count" ] || break # the last turn wins: the congratulation covers the cube
    wait_for_cube "turn $n ($turn)" "${turns[@]}"
done <"$E2E_DIR/plan"

answer_box # the congratulation, closed with Enter
wait_for "the start dialog after the game" start_dialog
until_done "the start dialog to close again" press_enter start_dialog_gone
unsolved() { ! stickers_shown again "$WX" "$WY" "$CENTRES"; }
wait_for "a new scrambled cube" unsolved
pass
