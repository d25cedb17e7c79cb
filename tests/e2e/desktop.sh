#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Under a window manager no window of the game is ever lost. The start and options dialogs are
# dialogs of the main window, with no maximise action. A start dialog, help box or file
# dialog minimised all the same comes back with the main window (openbox minimises the two
# together), neither hidden nor moved; a switch to another workspace and back leaves the
# dialog where it was; the message box sits in the middle of the screen, frame and all; and
# the game stays playable throughout.
# Usage: dialogs_stay.sh VOLTRIX_BINARY WINDOW_MANAGER
. "$(dirname "$0")/lib.sh"
binary=$1
wm=$2
e2e_begin "dialogs-stay-$wm"

start_xvfb
start_wm "$wm"
start_game "$binary"
wait_for "the main window" game_window 482 453
MAIN=$(game_window 482 453)
wait_for "the start dialog" game_window 129 277
dialog=$(game_window 129 277)

# check_dialog NAME WINDOW: a transient dialog of the main window that the window manager
# offers no maximise for.
check_dialog() {
    local name=$1 window=$2
    local type
    type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE)
    grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' <<<"$type" || fail "$name: $type"
    [ "$(xprop -id "$window" WM_TRANSIENT_FOR | sed 's/.*# //')" = "$(printf '0x%x' "$MAIN")" ] ||
        fail "$name: $(xprop -id "$window" WM_TRANSIENT_FOR), main window $(printf '0x%x' "$MAIN")"
    [ "$wm" = openbox ] || return 0
    wait_for "$name: the window manager's actions" sh -c \
        "xprop -id $window _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE"
    local actions
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    case "$actions" in
    *MAXIMIZE*) fail "$name may be maximised: $actions" ;;
    esac
}
check_dialog "start dialog" "$dialog"

# back_with_main WINDOW AT: the window and the main window are both on screen in the normal
# state, the window's frame where it was (AT, "X Y").
back_with_main() {
    shown_normally "$1" && shown_normally "$MAIN" && [ "$(window_origin "$(toplevel "$1")")" = "$2" ]
}
# minimise_and_back NAME WINDOW: minimised through the window manager, the window comes
# back with the main window, where it was.
minimise_and_back() {
    local name=$1 window=$2 at
    wait_for "$name on screen" shown_normally "$window"
    at=$(window_origin "$(toplevel "$window")")
    xdotool windowminimize "$window"
    wait_for "$name and the main window back from a minimise" back_with_main "$window" "$at"
}
minimise_and_back "the start dialog" "$dialog"

# Another workspace and back: nothing is lost, the dialog stays on its workspace and place.
at=$(window_origin "$(toplevel "$dialog")")
desktop=$(xprop -id "$dialog" _NET_WM_DESKTOP | awk '{ print $NF }')
on_desktop() { xprop -root _NET_CURRENT_DESKTOP | grep -q "= $1\$"; }
xdotool set_desktop 1
wait_for "the second workspace" on_desktop 1
# A moment there: what the game does while its windows are out of sight.
sleep 1
xdotool set_desktop 0
wait_for "the first workspace" on_desktop 0
wait_for "the start dialog back where it was after a workspace switch" back_with_main "$dialog" "$at"
[ "$(xprop -id "$dialog" _NET_WM_DESKTOP | awk '{ print $NF }')" = "$desktop" ] ||
    fail "the start dialog moved from workspace $desktop: $(xprop -id "$dialog" _NET_WM_DESKTOP)"

# The options dialog, from the start dialog's "Options" button, and back to the start dialog.
start_dialog_button 3
wait_for "the options dialog" game_window 180 178
options=$(game_window 180 178)
check_dialog "options dialog" "$options"
[ "$wm" != openbox ] || wait_for "the options dialog's frame at its place" outer_at "$options" 431 158
close_window "$options"

# "Nouveau CUBE  ": the start dialog goes, the cube stays.
start_dialog_button 1
wait_for "the cube on screen" shown_normally "$MAIN"

# The help box (F1), in the middle of the screen; minimised, it comes back.
send_keys "$MAIN" F1
wait_for "the help box" other_window
box=$(other_window)
wait_for "the help box in the middle of the screen" box_centred "$box"
minimise_and_back "the help box" "$box"
answer_box

# The save dialog (Ctrl+S): the same.
send_keys "$MAIN" ctrl+s
wait_for "the save dialog" other_window
save=$(other_window)
minimise_and_back "the save dialog" "$save"
close_window "$save"

# Still playable: the keys reach the cube and open the help again.
send_keys "$MAIN" F1
answer_box
pass
