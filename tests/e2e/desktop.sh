#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# One game on an X11 desktop, as a player meets it, the same on every window manager: the
# cube shows with the desktop around it and a click on its white parts reaches the window
# below; the start dialog, the help box and the save dialog, minimised, come back with the
# cube, neither hidden nor moved; a switch to another workspace and back leaves the dialog
# where it was; a drag turns a layer; the popup menu opens where the right button was
# released; the help box sits in the middle of the screen, frame and all; "Déplacer " moves
# the window; Ctrl+G brings an open options dialog back from a minimise and from another
# workspace; after each dialog closes the keys go to the cube, with no one giving it the focus;
# and the game stays playable throughout. A tiling window manager (i3) may tile
# the cube: nothing lies below it then, and only a floating window moves.
# Usage: desktop.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY CLICK_TARGET_BINARY WINDOW_MANAGER
. "$(dirname "$0")/lib.sh"
binary=$1
CENTRES=$2
click_target=$3
wm=$4
e2e_begin "desktop-$wm"
tiling=0
[ "$wm" != i3 ] || tiling=1
# Under load mutter's compositor has been seen to stop short of showing the cube's window
# after a workspace switch and back, for good: mapped and in the normal state, it stayed a
# few levels towards the window below, or unseen. There the stickers are read from the
# window's own picture; the other desktops are read as the screen shows them.
[ "$wm" != mutter ] || CUBE_FROM_WINDOW=1
# Without a window manager nothing minimises, there are no workspaces, and a window closes
# from its own keys.
managed=1
[ "$wm" != bare ] || managed=0
# ctwm has no EWMH close request: there too each dialog closes from its own keys or button.
closes=$managed
[ "$wm" != ctwm ] || closes=0

below=5A8A3A
start_xvfb
xsetroot -solid "#3A6EA5"
[ "$managed" -eq 0 ] || start_wm "$wm"
# The window below the game, started first.
"$click_target" "$below" >"$E2E_DIR/clicks" 2>"$E2E_DIR/click-target.err" &
E2E_PIDS+=($!)
wait_for "the window below" x_search --onlyvisible --name '^click target$'
start_game "$binary"
# Tiled, the main window is not the cube's size: it is the one that is not the dialog.
main_window() {
    if [ "$tiling" -eq 0 ]; then
        game_window 482 453
    else
        local dialog
        dialog=$(game_window 129 277) || return 1
        grep -vx "$dialog" <<<"$(x_search --onlyvisible --pid "$GAME_PID")" | head -n1 | grep .
    fi
}
wait_for "the main window" main_window
MAIN=$(waited)
wait_for "the start dialog" game_window 129 277
dialog=$(waited)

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

# close_dialog WINDOW: asks the window manager to close it, else presses Escape in it.
close_dialog() {
    if [ "$closes" -eq 1 ]; then
        close_window "$1"
        return
    fi
    CLOSING=$1
    press_escape() { keys_to "$CLOSING" Escape; }
    closed() { game_window_gone "$CLOSING"; }
    until_done "window $CLOSING to close" press_escape closed
}

# back_with_main WINDOW AT: the window and the main window are both on screen in the normal
# state, the window's frame where it was (AT, "X Y").
back_with_main() {
    shown_normally "$1" && shown_normally "$MAIN" && [ "$(window_origin "$(toplevel "$1")")" = "$2" ]
}
# minimise_and_back NAME WINDOW: minimised through the window manager, the window comes
# back with the main window, where it was. (A tiling window manager has no minimise: then
# nothing may change.)
minimise_and_back() {
    local name=$1 window=$2 at
    [ "$managed" -eq 1 ] || return 0
    wait_for "$name on screen" shown_normally "$window"
    at=$(window_origin "$(toplevel "$window")")
    xdotool windowminimize "$window"
    wait_for "$name and the main window back from a minimise" back_with_main "$window" "$at"
}
minimise_and_back "the start dialog" "$dialog"

# Another workspace and back: nothing is lost, the dialog stays on its workspace and place.
if [ "$managed" -eq 1 ]; then
    on_desktop() { xprop -root _NET_CURRENT_DESKTOP | grep -q "= $1\$"; }
    # switch_to N: until the window manager shows workspace N. A request it has not acted on
    # within a few seconds is sent again (a loaded fluxbox let one go); the game plays no
    # part in it.
    switch_to() {
        local tries
        for tries in 1 2 3 4 5 6 7 8 9 10; do
            if [ "$wm" = i3 ]; then
                i3-msg "workspace number $(($1 + 1))" >/dev/null
            else
                xdotool set_desktop "$1"
            fi
            local until=$((SECONDS + 5))
            while [ "$SECONDS" -lt "$until" ]; do
                on_desktop "$1" && return 0
                sleep 0.05
            done
        done
        fail "timed out waiting for workspace $1"
    }
    [ "$(xdotool get_num_desktops)" -ge 2 ] || [ "$wm" = i3 ] || xdotool set_num_desktops 2
    at=$(window_origin "$(toplevel "$dialog")")
    workspaces() { echo "$(xprop -id "$dialog" _NET_WM_DESKTOP | awk '{ print $NF }') $(xprop -id "$MAIN" _NET_WM_DESKTOP | awk '{ print $NF }')"; }
    opened_on=$(workspaces)
    switch_to 1
    # What the game does while its windows are out of sight: they stay where they were
    # (mutter brings a window that asks for the focus to the workspace shown). Whatever the
    # game did about the switch is done once it has answered a ping, and what it asked of the
    # window manager once that has managed a window of its own, mapped after: twice, for
    # what the window manager's answer makes the game do.
    settle "$MAIN" "$dialog"
    [ "$(workspaces)" = "$opened_on" ] || fail "the dialog and the cube went from workspaces $opened_on to $(workspaces)"
    switch_to 0
    wait_for "the start dialog back where it was after a workspace switch" back_with_main "$dialog" "$at"
    [ "$(workspaces)" = "$opened_on" ] || fail "the dialog and the cube went from workspaces $opened_on to $(workspaces)"
fi

# The options dialog, from the start dialog's "Options" button, and back to the start dialog.
start_dialog_button 3
wait_for "the options dialog" game_window 180 178
options=$(waited)
check_dialog "options dialog" "$options"
[ "$wm" != openbox ] || wait_for "the options dialog's frame at its place" outer_at "$options" 431 158
# close_options: through the window manager, or without one by "VALIDER".
close_options() {
    if [ "$closes" -eq 1 ]; then
        close_dialog "$options"
        return
    fi
    click_validate() { click_in "$options" 84 161; } # "VALIDER"
    options_gone() { game_window_gone "$options"; }
    until_done "the options dialog to close" click_validate options_gone
}
close_options

# "Nouveau CUBE  ": the start dialog goes, the cube stays, scrambled. The pointer then rests
# over the desktop, where a window manager may keep the focus for itself (awesome did).
start_dialog_button 1
# awesome's focus follows the mouse into a window: there the pointer rests on its own bar.
if [ "$wm" = awesome ]; then xdotool mousemove 640 8; else xdotool mousemove 1270 1010; fi
on_screen() {
    if [ "$managed" -eq 1 ]; then shown_normally "$1"; else xwininfo -id "$1" | grep -q 'Map State: IsViewable'; fi
}
wait_for "the cube on screen" on_screen "$MAIN"
read -r WX WY < <(window_origin "$MAIN")
wait_for_cube "the first scramble" --scramble 25

# keys_back AFTER: once a dialog has closed, the keys go to the cube, with no one giving it
# the focus: the X input focus is on the main window.
keys_back() { wait_for "the keys back on the cube after $1" focused "$MAIN"; }
keys_back "the start dialog"

# "Configuration" (Ctrl+G, typed where the focus is) opens the options dialog; chosen again
# while the dialog is minimised, it brings it back, where it was. (icewm, mutter and blackbox
# offer no minimise for a window with a close box only, and i3 none at all.)
xdotool key ctrl+g
wait_for "the options dialog from Ctrl+G" game_window 180 178
options=$(waited)
minimisable=$managed
case "$wm" in icewm | mutter | blackbox | i3) minimisable=0 ;; esac
if [ "$minimisable" -eq 1 ]; then
    wait_for "the options dialog on screen" shown_normally "$options"
    at=$(window_origin "$(toplevel "$options")")
    xdotool windowminimize "$options"
    iconic() { xprop -id "$options" WM_STATE | grep -q 'window state: Iconic'; }
    wait_for "the options dialog minimised" iconic
    send_keys "$MAIN" ctrl+g
    wait_for "the options dialog back from a minimise on Ctrl+G" back_with_main "$options" "$at"
fi
# Sent to another workspace, it comes to the one shown. (blackbox takes no request to move a
# window to another workspace; cwm's groups and ctwm's workspaces do not follow the one the
# request names, not yet seen through.)
case "$wm" in blackbox | cwm | ctwm) workspaces_move=0 ;; *) workspaces_move=$managed ;; esac
if [ "$workspaces_move" -eq 1 ] && [ "$tiling" -eq 0 ]; then
    desktop_of() { xprop -id "$1" _NET_WM_DESKTOP | awk '{ print $NF }'; }
    away() { [ "$(desktop_of "$options")" = 1 ]; }
    send_away() { xdotool set_desktop_for_window "$options" 1; }
    # Not before the game is done with its Ctrl+G: it activates the dialog once it is mapped
    # again, and that activation, coming after the move, would bring the dialog back (marco
    # with the cube) or show the other workspace, while the test goes on from the move.
    settle "$MAIN" "$options"
    until_done "the options dialog on the second workspace" send_away away
    # Some keep a dialog with its window (openbox and marco move the cube along): then the
    # player never sees the one without the other. Told once the game and the window manager
    # are done with the move.
    settle "$MAIN" "$options"
    if [ "$(desktop_of "$MAIN")" = 0 ] && on_desktop 0; then
        send_keys "$MAIN" ctrl+g
        here() { [ "$(desktop_of "$options")" = 0 ] && on_desktop 0 && shown_normally "$options"; }
        wait_for "the options dialog back on the workspace shown on Ctrl+G" here
    else
        echo "$wm moved the cube to another workspace with its dialog"
        send_away() { xdotool set_desktop_for_window "$options" 0 && xdotool set_desktop_for_window "$MAIN" 0 && xdotool set_desktop 0; }
        # Back is shown: a window manager marks a window's workspace before it maps it there.
        back() {
            [ "$(desktop_of "$options")" = 0 ] && [ "$(desktop_of "$MAIN")" = 0 ] && on_desktop 0 &&
                shown_normally "$options" && shown_normally "$MAIN"
        }
        until_done "the cube and its dialog back on the first workspace" send_away back
        # The game has seen them come back before the dialog is closed.
        settle "$MAIN" "$options"
    fi
fi
close_options
keys_back "the options dialog"

# Around the cube, its white parts show what lies below and let a click through to it.
if [ "$tiling" -eq 0 ]; then
    spot=$(see_through_spot "$below") || fail "the window below shows through none of the cube's white parts"
    click_reaches_below $spot
fi

drag 41 53 # layer 4 forward
wait_for_cube "the turned layer" --scramble 25 0xFF04

# A right click on a sticker: the menu opens where the button was released; "Annuller "
# undoes the turn.
read -r x y < <(centre 44)
before=$(x_search --onlyvisible --pid "$GAME_PID")
xdotool mousemove "$x" "$y" click 3
new_window() { grep -vxF "$before" <<<"$(x_search --onlyvisible --pid "$GAME_PID")" | head -n1 | grep .; }
wait_for "the popup menu" new_window
menu_at=$(window_origin "$(new_window)")
near "${menu_at% *}" "$x" && near "${menu_at#* }" "$y" || fail "the menu opened at ($menu_at), the click at ($x $y)"
xdotool key n # "Annuller "
wait_for_cube "the undone turn" --scramble 25
keys_back "the popup menu"

# The help box (F1), in the middle of the screen; minimised, it comes back.
send_keys "$MAIN" F1
wait_for "the help box" other_window
box=$(waited)
# i3 puts a floating dialog over its window's tile, whatever the place it asks for.
[ "$tiling" -eq 1 ] || wait_for "the help box in the middle of the screen" box_centred "$box"
minimise_and_back "the help box" "$box"
answer_box
keys_back "the help box"

# The save dialog (Ctrl+S): the same.
send_keys "$MAIN" ctrl+s
wait_for "the save dialog" other_window
save=$(waited)
minimise_and_back "the save dialog" "$save"
close_dialog "$save"
keys_back "the save dialog"

# "Déplacer ", then a drag from a sticker: the window follows it.
if [ "$tiling" -eq 0 ]; then
    read -r x y < <(centre 44)
    before=$(x_search --onlyvisible --pid "$GAME_PID")
    xdotool mousemove "$x" "$y" click 3
    wait_for "the popup menu" new_window
    xdotool key d # "Déplacer "
    menu_closed() { [ -z "$(grep -vxF "$before" <<<"$(x_search --onlyvisible --pid "$GAME_PID")")" ]; }
    wait_for "the popup menu to close" menu_closed
    origin=$(window_origin "$(toplevel "$MAIN")")
    drag_window_from "$x" "$y"
    moved_by() {
        local now dx dy
        now=$(window_origin "$(toplevel "$MAIN")")
        echo "the window at ($now), from ($origin)"
        dx=$((${now% *} - ${origin% *}))
        dy=$((${now#* } - ${origin#* }))
        # A busy window manager may take the move over a step late; without one the window
        # follows from the press, a pixel more.
        [ "$dx" -ge $(($1 - 20)) ] && [ "$dx" -le $(($1 + 1)) ] && [ "$dy" -ge $(($2 - 10)) ] && [ "$dy" -le "$2" ]
    }
    wait_for "the window moved with the pointer" moved_by 100 50
fi

# Still playable: the keys reach the cube and open the help again.
send_keys "$MAIN" F1
answer_box
keys_back "the last help box"
# Typed where the focus is, F1 opens it once more.
xdotool key F1
answer_box
pass
