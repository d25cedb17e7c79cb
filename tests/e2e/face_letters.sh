#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The face letters turn the way the README says, as the screen shows it: the solved cube is
# turned in view by the arrows in "Pivotement manuel" so that known sides face the viewer,
# then each letter U, D, L, R, F, B must bring onto the screen the colours that a quarter turn
# clockwise as seen facing its side brings (the left side's colour onto the top row next to
# the front for F, the top's onto the right column...), and Shift+letter those of a turn the
# other way; from two views. Each turn is undone (Ctrl+Z) before the next: a turn back by a
# letter would win the game. The expected pixels come from face_witness, from those words alone; the
# tests' reference cube turned by its own TurnSide must give the same pixels, so that its
# handedness is the screen's.
# Usage: face_letters.sh VOLTRIX_BINARY FACE_WITNESS_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin face-letters
WITNESS=$2
start_play "$1" "$2"
close_start_dialog # the solved cube stays

# seen VIEW [LETTER]: the screen shows the solved cube at VIEW's angles after LETTER.
seen() {
    local view=$1 shot
    shift
    shot="view-${view// /-}-${1:-solved}"
    # shellcheck disable=SC2086 # the angles, split on purpose
    stickers_shown "$shot" "$WX" "$WY" "$WITNESS" $view "$@"
}
# turn_view KEYS...: the arrows in manual rotation, the mode off again after.
turn_view() {
    menu m # "Pivotement manuel"
    keys_to "$MAIN" "$@" || fail "the arrows did not reach the cube"
}
letters_from() {
    local view=$1 letter
    menu m # manual rotation off: the letters turn sides again
    # shellcheck disable=SC2086
    "$WITNESS" $view --sides >"$E2E_DIR/sides" || fail "no sides at $view"
    echo "at $view the sides seen are (F B U D L R) $(cat "$E2E_DIR/sides")"
    for letter in f u r l d b; do
        # The reference's own turn gives the same pixels as the README's words.
        for turn in "$letter" "shift+$letter"; do
            # shellcheck disable=SC2086
            cmp -s <("$WITNESS" $view "$turn") <("$WITNESS" $view "$turn" --reference) ||
                fail "the reference cube turns $turn otherwise than the README says"
            keys_to "$MAIN" "$turn" || fail "$turn did not reach the cube"
            wait_for "$turn at $view, as seen facing its side" seen "$view" "$turn"
            keys_to "$MAIN" ctrl+z || fail "ctrl+z did not reach the cube"
            wait_for "$turn undone at $view" seen "$view"
        done
    done
}

# Three Up and three Right: the first view angle 30, the second 30. Side 2 faces the viewer,
# 3 is on top and 4 on the right.
turn_view Up Up Up Right Right Right
wait_for "the first view" seen "30 30 0"
letters_from "30 30 0"
# Eighteen Left: the second angle 120. Side 4 faces the viewer, 3 on top, 1 on the right.
turn_view Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left
wait_for "the second view" seen "30 120 0"
letters_from "30 120 0"
pass
