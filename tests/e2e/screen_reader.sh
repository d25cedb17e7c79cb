#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A game won by keys alone under the screen reader, Orca, whose debug log tells what it says
# (no sound device needed): the start dialog, a load cancelled there that gives the keys back
# to it, the new cube and the instructions once, the where-am-I keys saying what the tests'
# own cube holds, a line repeated that is spoken each time, the help and About boxes read
# once and closed with the keys back on the cube, the cursor's stickers, a side turned by
# its letter and back, a refused pick, every turn, and the congratulation. Each key waits
# for the game's answer to be spoken before the next.
# Usage: screen_reader.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY KEY_PLAN_BINARY
#        SIDE_READING_BINARY
. "$(dirname "$0")/lib.sh"
e2e_begin screen-reader
command -v orca >/dev/null || fail "orca is not installed (scripts/install-deps installs it)"
plan=$3
CENTRES=$2
start_xvfb
start_orca

start_game "$1"
wait_for "the main window" game_window 482 453
MAIN=$(waited)
read -r WX WY < <(window_position "$MAIN")
wait_for "the start dialog spoken" said "Nouveau cube"
DIALOG=$(start_dialog)
# speech: what Orca has spoken, one line per utterance (an utterance of several lines joined).
speech() {
    awk '/^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ - / { if (u != "") print u; u = "" }
        /SPEECH OUTPUT: / { u = $0; next } u != "" { u = u " " $0 } END { if (u != "") print u }' \
        "$log" 2>/dev/null
}
# lines TEXT: how many utterances of Orca hold TEXT.
lines() { speech | grep -cF "$1" || true; }
said_in() { [ "$(lines "$1")" -gt 0 ]; }
# A load cancelled: the keys come back to the start dialog by themselves, where Orca says
# the button again; never to the disabled main window under it.
: >"$HOME/ma partie.vx3"
: >"$HOME/autre.vx3"
send_keys "$DIALOG" Tab
wait_for "the load button spoken" said "Charger un cube"
xdotool key Return
file_dialog_up() { x_search --onlyvisible --name '^Charger un cube$' >/dev/null 2>&1; }
wait_for "the load dialog" file_dialog_up
# The list's files by their names as the player moves through it.
wait_for "the file name field spoken" said "Nom du fichier"
xdotool key shift+Tab
wait_for "the list spoken" said_in "Dossiers et fichiers"
wait_for "the first file spoken with the list" said_in "autre.vx3"
xdotool key Down
wait_for "the second file spoken" said_in "ma partie.vx3"
xdotool key Up
first_again() { [ "$(lines "autre.vx3")" -ge 2 ]; }
wait_for "the first file spoken again" first_again
before=$(lines "Charger un cube")
xdotool key Escape
back_on_dialog() { ! file_dialog_up && focused "$DIALOG" && [ "$(lines "Charger un cube")" -gt "$before" ]; }
wait_for "the keys back on the start dialog, said" back_on_dialog
[ "$(lines "grisé")" -eq 0 ] || fail "Orca said a window is greyed: $(grep -F "grisé" "$log" | head -n 3)"
xdotool key shift+Tab
wait_for "the new cube button spoken again" said "Nouveau cube"
press_enter() { keys_to "$(start_dialog)" Return; }
until_done "the start dialog to close" press_enter start_dialog_gone
turns=(--scramble 25)
wait_for_cube "the scrambled cube" "${turns[@]}"
wait_for "the new cube spoken" said "Nouveau cube, mélangé en 25 tours. Un cube 3×3×3"

# The where-am-I keys: each says what the tests' own cube holds, and changes nothing.
"$4" "${turns[@]}" >"$E2E_DIR/readings" || fail "no readings"
while IFS=$'\t' read -r key line; do
    xdotool key "$key"
    wait_for "$key spoken as the reference has it: $line" said "$line"
done <"$E2E_DIR/readings"
# The same line twice is spoken twice.
progress=$(grep -P '^p\t' "$E2E_DIR/readings" | cut -f2)
times=$(lines "$progress")
xdotool key p
again() { [ "$(lines "$progress")" -gt "$times" ]; }
wait_for "the progress spoken again" again
wait_for_cube "the cube after the where-am-I keys" "${turns[@]}"
# Four turns of the same side: four lines alike, each spoken (and the cube as it was).
turned_f="Tourné, face avant, sens horaire."
times=$(lines "$turned_f")
for i in 1 2 3 4; do
    xdotool key f
    turned_again() { [ "$(lines "$turned_f")" -ge $((times + i)) ]; }
    wait_for "F turn $i spoken" turned_again
done
wait_for_cube "the cube after four F turns" "${turns[@]}"

# A box read once, closed by a key: the keys back on the cube.
for box in "F1 Pour jouer au Voltrix" "ctrl+F1 Retrouvez d'autres Jeux sur"; do
    key=${box%% *}
    words=${box#* }
    ok_before=$(lines "OK push button")
    xdotool key "$key"
    # Read, with the keys on its button.
    box_said() { [ "$(lines "$words")" -gt 0 ] && [ "$(lines "OK push button")" -gt "$ok_before" ]; }
    wait_for "the box of $key spoken" box_said
    box_window=$(xdotool getwindowfocus)
    [ "$box_window" != "$MAIN" ] || fail "the box of $key does not have the keys"
    where_before=$(lines "I : les consignes.")
    xdotool key Return
    # The keys back on the cube, and Orca saying so (the window's short description) before
    # the next key.
    back_on_cube() {
        focused "$MAIN" && ! grep -qxF "$box_window" <<<"$(x_search --onlyvisible --name '.')" &&
            [ "$(lines "I : les consignes.")" -gt "$where_before" ]
    }
    wait_for "the keys back on the cube after $key" back_on_cube
done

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
# Once each: the instructions (this game's start), the boxes' texts, the congratulation.
for words in "I redit ces consignes" "Pour jouer au Voltrix" "Retrouvez d'autres Jeux sur" \
    "Bravo! vous avez gagnier"; do
    heard=$(lines "$words")
    [ "$heard" -eq 1 ] || fail "\"$words\" spoken $heard times: $(grep -F "$words" "$log" | cut -c1-120)"
done
pass
