#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A game won by keys alone under the screen reader, Orca, whose debug log tells what it says
# (no sound device needed): the start dialog, the cursor's stickers, a side turned by its
# letter and back, a refused pick, every turn, and the congratulation. Each key waits for
# the game's answer to be spoken before the next.
# Usage: screen_reader.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY KEY_PLAN_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin screen-reader
command -v orca >/dev/null || fail "orca is not installed (scripts/install-deps installs it)"
plan=$3
CENTRES=$2
start_xvfb
# A session bus of the test's own: the accessibility bus and Orca live on it.
read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 \
    --print-pid=1 | paste -s -d ' ')
export DBUS_SESSION_BUS_ADDRESS
E2E_PIDS+=("$bus_pid")
start_openbox
log=$E2E_DIR/orca.log
# Orca writes its log through a buffer: opened line by line here, so that each line is there
# to wait for as it is spoken. Orca refuses to start while a process of this user is named
# orca, and names itself so: this one keeps its own name and looks for no other, so that it
# runs beside the player's own Orca or another test's (its bus, runtime folder and settings
# are its own).
/usr/bin/python3 -c '
import builtins, runpy, sys
log, settings = sys.argv[1], sys.argv[2]
plain_open = builtins.open
def line_open(file, mode="r", *args, **kwargs):
    if file == log:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_open
sys.argv = ["orca", "--debug-file", log, "-u", settings]
cli = runpy.run_path("/usr/bin/orca", run_name="orca_cli")
main = cli["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
sys.exit(main())
' "$log" "$E2E_DIR/orca-settings" >"$E2E_DIR/orca.out" 2>&1 &
E2E_PIDS+=($!)

# said TEXT: Orca has spoken a line that begins with TEXT.
said() { grep -qF "SPEECH OUTPUT: '$1" "$log" 2>/dev/null; }
# spoken PATTERN: how many lines Orca has spoken that match the extended regular expression.
spoken() { grep -cE "SPEECH OUTPUT: '$1" "$log" 2>/dev/null || true; }
wait_for "the screen reader" said "Screen reader on."

start_game "$1"
wait_for "the main window" game_window 482 453
MAIN=$(game_window 482 453)
read -r WX WY < <(window_position "$MAIN")
wait_for "the start dialog spoken" said "Nouveau cube"
press_enter() { keys_to "$(start_dialog)" Return; }
until_done "the start dialog to close" press_enter start_dialog_gone
turns=(--scramble 25)
wait_for_cube "the scrambled cube" "${turns[@]}"

"$plan" --warm-up >"$E2E_DIR/plan" || fail "no plan"
count=$(($(wc -l <"$E2E_DIR/plan") - 1))
# What the game says (not Orca's echo of the keys): one line for each key of the plan.
answers() { spoken "(Face |Choisie|Choix annulé|Refusé|Tourné|Autre face|Bord)"; }
# press KEY: one key, then its answer, at a player's pace: Qt hands each key to the screen
# reader first, and a burst of them overruns it.
press() {
    local before
    before=$(answers)
    xdotool key "$1"
    answered() { [ "$(answers)" -gt "$before" ]; }
    wait_for "an answer to $1" answered
}
n=-1
while read -r line; do
    n=$((n + 1))
    turn=${line##* }
    # shellcheck disable=SC2206 # the key names, split on purpose
    keys=(${line% *})
    last=$((${#keys[@]} - 1))
    for k in "${keys[@]:0:$last}"; do press "$k"; done
    if [ "$n" -eq "$count" ]; then
        xdotool key "${keys[$last]}" # the last turn wins: the congratulation comes instead
        break
    fi
    press "${keys[$last]}"
    if [ "$n" -eq 0 ]; then
        wait_for "the letter's turn spoken" said "Tourné, face avant, sens horaire."
        wait_for "the letter's turn back spoken" said "Tourné, face avant, sens inverse."
        wait_for "the pick spoken" said "Choisie. Face "
        wait_for "the refusal spoken" said "Refusé, pas la même face. Face "
        wait_for_cube "the scramble after the warm-up" "${turns[@]}"
        continue
    fi
    turns+=("$turn")
    turned() { [ "$(spoken "Tourné, (rangée|colonne) [1-3] ; la première choisie montre ")" -ge "$n" ]; }
    wait_for "turn $n spoken" turned
    wait_for_cube "turn $n ($turn)" "${turns[@]}"
done <"$E2E_DIR/plan"

wait_for "the congratulation spoken" said "*   Bravo! vous avez gagnier"
pass
