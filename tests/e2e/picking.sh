#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# At a scale factor, a press on a device pixel picks the sticker whose hit rectangle holds
# it: drags pressed on both sides of rectangle edges, where a pixel's window position is
# fractional, turn the layers that the pick and the release make.
# Usage: picking.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY PICKING_CASES_BINARY SCALE
. "$(dirname "$0")/lib.sh"
export SCALE=$4
e2e_begin "picking-$SCALE"
CENTRES=$2
cases=$3
start_xvfb 2048x1536
start_openbox
start_game "$1"
wait_for_scaled_main
close_start_dialog
wait_for_cube "the default view"

# The game's own save holds the hit rectangles it painted.
send_keys "$MAIN" ctrl+s
file_dialog "$E2E_DIR/rects"
wait_for "the saved file" test -s "$E2E_DIR/rects.vx3"
"$cases" "$E2E_DIR/rects.vx3" "$SCALE" 16 >"$E2E_DIR/cases" || fail "no cases planned"

turns=()
n=0
while read -r px py rx ry turn; do
    n=$((n + 1))
    xdotool mousemove $((WX + px)) $((WY + py)) mousedown 1
    xdotool mousemove $((WX + (px + rx) / 2)) $((WY + (py + ry) / 2))
    xdotool mousemove $((WX + rx)) $((WY + ry)) mouseup 1
    # A press on no sticker turns nothing: the next turn's picture shows it did not.
    [ "$turn" = 0x0000 ] && continue
    turns+=("$turn")
    wait_for_cube "drag $n pressed at ($px, $py)" "${turns[@]}"
done <"$E2E_DIR/cases"
[ "$n" -ge 8 ] || fail "only $n drags"
pass
