#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# At a scale factor, the same logical geometry, every sticker of the default view in its
# colour, sharp, and a drag on stickers turning the layer under the pointer.
# Usage: high_dpi.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY SCALE
. "$(dirname "$0")/lib.sh"
export SCALE=$3
e2e_begin "high-dpi-$SCALE"
start_xvfb 2048x1536
start_openbox
start_game "$1"
CENTRES=$2
wait_for_scaled_main
near "$WX" "$(size 348)" && near "$WY" "$(size 129)" || fail "main window at $WX, $WY"

# Close the start dialog: its size scales too.
close_start_dialog
wait_for_cube "the default view"

# Sharp: around each sticker's centre, a square of device pixels all of its colour.
screenshot sharp
points=() expected=() near=()
while read -r x y colour _; do
    cx=$((WX + $(size "$x"))) cy=$((WY + $(size "$y")))
    for d in "-2 0" "2 0" "0 -2" "0 2"; do
        read -r dx dy <<<"$d"
        points+=($((cx + dx)) $((cy + dy)))
        expected+=("$colour")
        near+=("($x, $y)")
    done
done < <("$CENTRES")
mapfile -t shown < <(pixels sharp "${points[@]}")
[ "${#shown[@]}" -eq "${#expected[@]}" ] || fail "read ${#shown[@]} pixels of ${#expected[@]}"
for i in "${!expected[@]}"; do
    [ "${shown[$i]}" = "${expected[$i]}" ] || fail "blurred near ${near[$i]}: ${shown[$i]}"
done

drag 41 53
wait_for_cube "the turned layer" 0xFF04
pass
