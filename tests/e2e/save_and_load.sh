#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Save through the real save dialog (a name typed without extension gets .vx3), quit, start
# again, load through the real open dialog: the same picture and the same file bytes. Then a
# file too short to load: the error box, and the cube unchanged. The same files named on
# the command line; and its help and errors.
# Usage: save_and_load.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin save-and-load
saved=$E2E_DIR/saved
mkdir -p "$saved"
start_play "$1" "$2"

start_dialog_button 1
wait_for_cube "the scrambled cube" --scramble 25
drag 41 53
wait_for_cube "the turn" --scramble 25 0xFF04
# Its last frame, not the tilted one shown a moment before with the centres already in place.
wait_for "the game done with the turn" waiting_for_events "$GAME_PID"
window_shot before-save

send_keys "$MAIN" ctrl+s
file_dialog "$saved/game"
wait_for "the saved file" test -s "$saved/game.vx3"
[ "$(stat -c %s "$saved/game.vx3")" -eq 15688 ] || fail "saved $(stat -c %s "$saved/game.vx3") bytes"

menu q # "quiter"
status=0
wait "$GAME_PID" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status (see game.err)"

start_game "$1"
wait_for "the main window again" game_window 482 453
MAIN=$(waited)
read -r WX WY < <(window_position "$MAIN")
start_dialog_button 2 # "Charger un cube   "
file_dialog "$saved/game.vx3"
wait_for "the start dialog to close" start_dialog_gone
same_picture() { window_shot after-load && same_image before-save after-load; }
wait_for "the loaded cube to look as saved" same_picture

send_keys "$MAIN" ctrl+s
file_dialog "$saved/again.vx3"
wait_for "the second file" test -s "$saved/again.vx3"
cmp "$saved/game.vx3" "$saved/again.vx3" || fail "saving the loaded cube gave other bytes"

# A file too short: the error box, then the start dialog still open and the cube unchanged.
head -c 100 "$saved/game.vx3" >"$saved/short.vx3"
send_keys "$MAIN" ctrl+o
start_dialog_button 2
file_dialog "$saved/short.vx3"
wait_for "the error box" other_window
screenshot error-box
answer_box
game_window 129 277 >/dev/null || fail "the start dialog closed after a failed load"
close_start_dialog
wait_for "the cube as it was" same_picture

# Named on the command line: that cube at once, and no start dialog.
restart() {
    menu q # "quiter"
    wait "$GAME_PID" || true
    start_game "$@"
}
restart "$1" "$saved/game.vx3"
wait_for "the main window again" game_window 482 453
MAIN=$(waited)
wait_for "the cube of the file named" same_picture
game_window 129 277 >/dev/null && fail "the start dialog opened over a cube from the command line"
# After "--", a name like one of Qt's own options is a file; and a name that is no UTF-8
# (Latin-1 0xE9) opens as the system spells it, whatever the locale.
cp "$saved/game.vx3" "$saved/-platform"
latin1="$saved/partie-"$'\xe9'".vx3"
cp "$saved/game.vx3" "$latin1"
cd "$saved"
for locale in C.UTF-8 C; do
    LANG=$locale restart "$1" -- -platform
    wait_for "the main window with -- -platform" game_window 482 453
    MAIN=$(waited)
    wait_for "the cube of the file -platform" same_picture
    game_window 129 277 >/dev/null && fail "the start dialog opened: -platform was not taken as a file"
    LANG=$locale LC_ALL=$locale restart "$1" "$latin1"
    wait_for "the main window with a Latin-1 name" game_window 482 453
    MAIN=$(waited)
    wait_for "the cube of the Latin-1 name ($locale)" same_picture
    game_window 129 277 >/dev/null && fail "the Latin-1 name did not load ($locale)"
done
cd - >/dev/null
# A file that cannot be loaded: the error box, then the cube and the start dialog as usual.
restart "$1" "$saved/short.vx3"
answer_box
wait_for "the main window again" game_window 482 453
MAIN=$(waited)
wait_for "the start dialog after the refused file" game_window 129 277

# Help and errors, without a display.
out=$(env -u DISPLAY "$1" --help) || fail "--help failed"
grep -q '^Utilisation : voltrix' <<<"$out" || fail "--help: $out"
[ "$(env -u DISPLAY "$1" --version)" = "VOLTRIX 1.0.0" ] || fail "--version"
for wrong in "--jouer" "a.vx3 b.vx3"; do
    status=0
    # shellcheck disable=SC2086 # two names on purpose
    "$1" $wrong >"$E2E_DIR/wrong.out" 2>"$E2E_DIR/wrong.err" || status=$?
    [ "$status" -eq 2 ] && [ ! -s "$E2E_DIR/wrong.out" ] && [ "$(wc -l <"$E2E_DIR/wrong.err")" -eq 1 ] ||
        fail "voltrix $wrong: status $status, $(cat "$E2E_DIR/wrong.err")"
done
# Dialogs opened, files saved and loaded: nothing written to the home folder (but the
# window manager's log).
left=$(find "$HOME" -mindepth 1 -not -path "$HOME/.cache" -not -path "$HOME/.cache/openbox*" | head -5)
[ -z "$left" ] || fail "the game wrote to the home folder: $left"
pass
