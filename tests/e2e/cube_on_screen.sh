#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The cube as a person sees it at start-up: every visible sticker in its side's colour, the
# desktop showing through the white parts of the window, and clicks there passing through.
# Usage: cube_on_screen.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY bare|openbox|compositor
. "$(dirname "$0")/lib.sh"
binary=$1
centres=$2
mode=$3
e2e_begin "cube-on-screen-$mode"

start_xvfb
[ "$mode" = bare ] || start_openbox
xsetroot -solid "#3A6EA5"
if [ "$mode" = compositor ]; then
    xcompmgr >"$E2E_DIR/xcompmgr.log" 2>&1 &
    E2E_PIDS+=($!)
    # It paints a desktop of its own once it runs.
    composited() { screenshot desktop && [ "$(pixel desktop 2 2)" != 3A6EA5 ]; }
    wait_for "the compositor" composited
fi
start_game "$binary"
wait_for "the main window" game_window 482 453
main=$(waited)
wait_for "the start dialog" game_window 129 277
dialog=$(waited)

# Without a window manager the dialog cannot be closed from outside: the stickers under it
# are left out. With one, close it through its close box's shortcut.
covered="0 0 0 0"
if [ "$mode" != bare ]; then
    close_start_dialog
else
    read -r dx dy < <(window_position "$dialog")
    covered="$dx $dy $((dx + 129)) $((dy + 277))"
fi
read -r left top right bottom <<<"$covered"

read -r wx wy < <(window_position "$main")
game=$(toplevel "$main")
checked=0
check_stickers() {
    checked=0
    while read -r x y colour number; do
        sx=$((wx + x))
        sy=$((wy + y))
        if [ "$sx" -ge "$left" ] && [ "$sx" -lt "$right" ] && [ "$sy" -ge "$top" ] && [ "$sy" -lt "$bottom" ]; then
            continue
        fi
        got=$(pixel cube "$sx" "$sy")
        [ "$got" = "$colour" ] || { echo "sticker $number at ($x, $y): $got, not $colour"; return 1; }
        checked=$((checked + 1))
    done < <("$centres")
}
# The frame may still be on its way after the dialog closed: wait for the picture.
deadline=$((SECONDS + 30))
until screenshot cube && check_stickers >"$E2E_DIR/stickers.log"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$(cat "$E2E_DIR/stickers.log")"
    sleep 0.1
done
[ "$mode" = bare ] || [ "$checked" -eq 27 ] || fail "only $checked stickers checked"
# The desktop as it shows outside the window (a compositor paints its own background).
desktop=$(pixel cube 2 2)
[ "$checked" -ge 10 ] || fail "only $checked stickers checked"

# White parts of the window show the desktop and let clicks through.
for spot in "5 5" "240 10" "470 440" "40 300"; do
    read -r x y <<<"$spot"
    [ "$(pixel cube $((wx + x)) $((wy + y)))" = "$desktop" ] || fail "desktop hidden at ($x, $y)"
    [ "$(window_under $((wx + x)) $((wy + y)))" != "$game" ] || fail "a click at ($x, $y) would reach the game"
done
# A sticker takes the click (one that the dialog does not cover).
read -r x y _ < <("$centres" | awk -v l="$left" -v t="$top" -v r="$right" -v b="$bottom" \
    -v wx="$wx" -v wy="$wy" '!(wx + $1 >= l && wx + $1 < r && wy + $2 >= t && wy + $2 < b)' | head -n1)
[ "$(window_under $((wx + x)) $((wy + y)))" = "$game" ] || fail "a click on a sticker does not reach the game"
pass
