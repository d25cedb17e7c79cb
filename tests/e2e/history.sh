#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A game's history on screen: two drags, Backspace that takes the last back, Shift+Backspace
# that redoes it, T that shows the count in the window's corner until the next key.
# Usage: history.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin history
start_play "$1" "$2"
close_start_dialog
wait_for_cube "the solved cube"

drag 41 53 # layer 4 forward
wait_for_cube "the first turn" 0xFF04
drag 41 53
wait_for_cube "the second turn" 0xFF04 0xFF04
send_keys "$MAIN" BackSpace
wait_for_cube "the second turn taken back" 0xFF04
send_keys "$MAIN" shift+BackSpace
wait_for_cube "the second turn redone" 0xFF04 0xFF04

# The count's text is yellow on black, in the window's top left corner: some of its pixels
# are pure yellow.
count_shown() {
    screenshot corner
    convert "$E2E_DIR/corner.png" -crop "240x22+$((WX + 4))+$((WY + 4))" -format %c histogram:info: |
        grep -qi '#FFFF00'
}
count_gone() { ! count_shown; }
count_gone || fail "yellow in the corner before T"
send_keys "$MAIN" t
wait_for "the count in the corner" count_shown
send_keys "$MAIN" Escape
wait_for "the count gone at the next key" count_gone
wait_for_cube "the cube as it was" 0xFF04 0xFF04
pass
