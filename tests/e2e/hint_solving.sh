#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A scrambled cube solved by hints alone under the screen reader, Orca, whose debug log tells
# what it says: H speaks the next move ("R, face droite, centre bleu, sens horaire", "Maj+"
# for Shift), the player presses what was said, until the congratulation.
# Usage: hint_solving.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin hint-solving
command -v orca >/dev/null || fail "orca is not installed (scripts/install-deps installs it)"
# shellcheck disable=SC2034 # read by lib.sh's wait_for_cube
CENTRES=$2
start_xvfb
start_orca
hint_pattern="(Maj\+)?[FBUDLR], face [^,]+, centre [^,]+, sens (horaire|inverse)"

start_game "$1"
wait_for "the main window" game_window 482 453
MAIN=$(waited)
# shellcheck disable=SC2034 # read by lib.sh
read -r WX WY < <(window_position "$MAIN")
wait_for "the start dialog spoken" said "Nouveau cube"
press_enter() { keys_to "$(start_dialog)" Return; }
until_done "the start dialog to close" press_enter start_dialog_gone
wait_for_cube "the scrambled cube" --scramble 25

won() { said "*   Bravo! vous avez gagnier"; }
for ((move = 1; move <= 40; move++)); do
    hints=$(spoken "$hint_pattern")
    xdotool key h
    hinted() { [ "$(spoken "$hint_pattern")" -gt "$hints" ]; }
    wait_for "hint $move spoken" hinted
    hint=$(grep -oE "SPEECH OUTPUT: '$hint_pattern" "$log" | tail -n1)
    hint=${hint#SPEECH OUTPUT: \'}
    letter=${hint#Maj+}
    letter=${letter:0:1}
    letter=${letter,,}
    key=$letter
    [ "${hint:0:4}" = "Maj+" ] && key="shift+$letter"
    turns=$(spoken "Tourné, face ")
    xdotool key "$key"
    answered() { won || [ "$(spoken "Tourné, face ")" -gt "$turns" ]; }
    wait_for "move $move ($hint) made" answered
    won && break
done
wait_for "the congratulation spoken" won
pass
