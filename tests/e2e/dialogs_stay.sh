#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Under a window manager the start and options dialogs are dialogs of the main window, with
# no minimise or maximise action, and a start dialog minimised all the same comes back: the
# player is never left with a disabled cube and nothing to click.
# Usage: dialogs_stay.sh VOLTRIX_BINARY
. "$(dirname "$0")/lib.sh"
binary=$1
e2e_begin dialogs-stay

start_xvfb
start_openbox
start_game "$binary"
wait_for "the main window" game_window 482 453
main=$(game_window 482 453)
wait_for "the start dialog" game_window 129 277
dialog=$(game_window 129 277)

# check_dialog NAME WINDOW: a transient dialog of the main window, neither minimised nor
# maximised by the window manager's own actions.
check_dialog() {
    local name=$1 window=$2
    local type
    type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE)
    grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' <<<"$type" || fail "$name: $type"
    [ "$(xprop -id "$window" WM_TRANSIENT_FOR | sed 's/.*# //')" = "$(printf '0x%x' "$main")" ] ||
        fail "$name: $(xprop -id "$window" WM_TRANSIENT_FOR), main window $(printf '0x%x' "$main")"
    wait_for "$name: the window manager's actions" sh -c \
        "xprop -id $window _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE"
    local actions
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    case "$actions" in
    *MAXIMIZE*) fail "$name may be maximised: $actions" ;;
    esac
}
check_dialog "start dialog" "$dialog"

# Minimised through the window manager, it comes back on its own.
viewable() { grep -q 'Map State: IsViewable' <<<"$(xwininfo -id "$dialog")"; }
xdotool windowminimize "$dialog"
wait_for "the start dialog back on screen" viewable

# The options dialog, from the start dialog's "Options" button.
start_dialog_button 3
wait_for "the options dialog" game_window 180 178
options=$(game_window 180 178)
check_dialog "options dialog" "$options"
wait_for "the options dialog's frame at its place" outer_at "$options" 431 158
pass
