#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Saves in place (the file has a second name) by the real game. First a game killed in the
# middle of its save, then another game copied over the file with cp: a load gives the copied
# game. Then two games saving the file at once, the first stopped inside its save while the
# second saves: the file ends as the second game's record, whole, and neither says a word.
# Usage: save_in_place.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin save-in-place
for tool in strace gdb; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done
saved=$E2E_DIR/saved
mkdir -p "$saved"
start_play "$1" "$2"

# The game to copy over the file later.
start_dialog_button 1
wait_for_cube "the scrambled cube" --scramble 25
window_shot copied
send_keys "$MAIN" ctrl+s
file_dialog "$saved/other.vx3"
wait_for "other.vx3" test -s "$saved/other.vx3"

# The file's record: one turn on; saved with a second name, so that saves go in place.
drag 41 53
wait_for_cube "the turn" --scramble 25 0xFF04
window_shot first-turn
send_keys "$MAIN" ctrl+s
file_dialog "$saved/partie.vx3"
wait_for "partie.vx3" test -s "$saved/partie.vx3"
cp "$saved/partie.vx3" "$saved/turned.vx3"
ln "$saved/partie.vx3" "$saved/second.vx3"

# Another turn, and its save killed once the new record is written, before the file is cut
# to it: the first ftruncate the game makes.
drag 41 53
turned_again() { window_shot second-turn && ! same_image first-turn second-turn; }
wait_for "the second turn" turned_again
strace -p "$GAME_PID" -e trace=ftruncate -e inject=ftruncate:signal=SIGKILL:when=1 \
    -o "$E2E_DIR/strace.log" 2>"$E2E_DIR/strace.err" &
E2E_PIDS+=($!)
wait_for "strace to attach" grep -q attached "$E2E_DIR/strace.err"
send_keys "$MAIN" ctrl+s
wait_for "the file dialog" other_window
FILE_DIALOG=$(waited)
keys_to "$FILE_DIALOG" ctrl+a || fail "the file dialog lost the focus"
xdotool type --delay 5 "$saved/partie.vx3"
xdotool key Return
status=0
wait "$GAME_PID" || status=$?
[ "$status" -eq 137 ] || fail "the game ended with status $status, not killed"
grep -q "ftruncate(.*, 15688)" "$E2E_DIR/strace.log" ||
    fail "the kill did not land inside the save: $(tail -n 2 "$E2E_DIR/strace.log")"

# The player copies the other game over the file: it loads as that game.
cp "$saved/other.vx3" "$saved/partie.vx3"
start_game "$1"
wait_for "the main window again" game_window 482 453
MAIN=$(waited)
read -r WX WY < <(window_position "$MAIN")
start_dialog_button 2 # "Charger un cube   "
file_dialog "$saved/partie.vx3"
wait_for "the start dialog to close" start_dialog_gone
shows_copied() { window_shot loaded && same_image copied loaded; }
wait_for "the copied game on screen" shows_copied
cmp "$saved/partie.vx3" "$saved/other.vx3" || fail "the load changed the copied file"

# Two games at once. The first (showing the copied game) stops at the first flush of its
# save; the second (showing one turn) saves the same file meanwhile.
FIRST=$GAME_PID
FIRST_MAIN=$MAIN
mkfifo "$E2E_DIR/go"
gdb -q -batch -p "$FIRST" -ex 'break fsync' -ex continue -ex 'bt 8' \
    -ex "shell read line <$E2E_DIR/go" -ex 'delete' -ex detach \
    >"$E2E_DIR/gdb.log" 2>&1 &
GDB_PID=$!
E2E_PIDS+=("$GDB_PID")
wait_for "gdb to attach" grep -q "Breakpoint 1 at" "$E2E_DIR/gdb.log"
send_keys "$MAIN" ctrl+s
wait_for "the file dialog" other_window
FILE_DIALOG=$(waited)
keys_to "$FILE_DIALOG" ctrl+a || fail "the file dialog lost the focus"
xdotool type --delay 5 "$saved/partie.vx3"
xdotool key Return
wait_for "the first game inside its save" grep -q "TCubeFile::" "$E2E_DIR/gdb.log"

start_game "$1" "$saved/turned.vx3"
SECOND=$GAME_PID
wait_for "the second game's window" game_window 482 453
MAIN=$(waited)
send_keys "$MAIN" ctrl+s
file_dialog "$saved/partie.vx3"
# The second game has the file open (it waits for the first) or has written its record.
holds_file() {
    local fd
    for fd in /proc/"$SECOND"/fd/*; do
        [ "$(readlink "$fd")" = "$saved/partie.vx3" ] && return 0
    done
    return 1
}
second_saving() { holds_file || cmp -s "$saved/partie.vx3" "$saved/turned.vx3"; }
wait_for "the second game's save to begin" second_saving
echo go >"$E2E_DIR/go"
wait "$GDB_PID" || true
done_saving() { ! holds_file && ! ls -l /proc/"$FIRST"/fd | grep -qF "$saved/partie.vx3"; }
wait_for "both saves to end" done_saving
cmp "$saved/partie.vx3" "$saved/turned.vx3" ||
    fail "the file is not the second game's record: $(stat -c %s "$saved/partie.vx3") bytes"
cmp "$saved/partie.vx3" "$saved/second.vx3" || fail "the second name came apart"
# Neither game said anything: no box besides their main windows.
for game in "$FIRST:$FIRST_MAIN" "$SECOND:$MAIN"; do
    GAME_PID=${game%%:*}
    MAIN=${game#*:}
    ! other_window >/dev/null || fail "game $GAME_PID shows a box after its save"
done
pass
