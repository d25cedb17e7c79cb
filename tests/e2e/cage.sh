#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The game as the one client of cage, a kiosk compositor, windowed in a private X server:
# the start dialog shows over the cube, "Nouveau CUBE  " scrambles it, a drag turns a layer,
# the help box comes and goes, and "Déplacer " does nothing harmful (cage moves no window):
# the cube stays where it was and a drag still turns a layer. Cage refuses to run as root: as
# root, it and the game run as nobody.
# Usage: cage.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY FIND_ON_SCREEN_BINARY PICTURE
. "$(dirname "$0")/lib.sh"
binary=$1
CENTRES=$2
find_on_screen=$3
picture=$4
e2e_begin "wayland-cage"
command -v cage >/dev/null || fail "cage is not installed (scripts/install-deps installs it)"

player=()
if [ "$(id -u)" -eq 0 ]; then
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod 711 "$E2E_DIR"
    mkdir -p "$E2E_DIR/bin"
    cp "$binary" "$E2E_DIR/bin/"
    chmod 755 "$E2E_DIR/bin"
    binary=$E2E_DIR/bin/$(basename "$binary")
    chown nobody:nogroup "$XDG_RUNTIME_DIR" "$HOME"
fi

start_xvfb
# Cage ends with its client: the game is cage's child, and the test's.
WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 QT_QPA_PLATFORM=wayland \
    "${player[@]}" cage -- "$binary" >"$E2E_DIR/cage.log" 2>"$E2E_DIR/game.err" &
CAGE_PID=$!
E2E_PIDS+=("$CAGE_PID")
output() { xwininfo -root -children | awk '/ 1024x768\+/ { print $1; found = 1 } END { exit !found }'; }
wait_for "the compositor's output" output
xdotool mousemove 1200 1000 mousemove 500 400

found() {
    local name=$1
    shift
    screenshot "$name" && "$find_on_screen" "$E2E_DIR/$name.png" "$@" >"$E2E_DIR/$name.found"
}

# Rows from 40 down: the dialog's scrolling banner lies over the rows above.
wait_for "the start dialog" found dialog picture "$picture" 40
read -r px py <"$E2E_DIR/dialog.found"
# "Nouveau CUBE  ", its middle at (64, 12) in the dialog; then the pointer off the cube.
xdotool mousemove $((px + 64)) $((py - 121 + 12)) click 1 mousemove 1000 700
dialog_gone() { ! found dialog picture "$picture" 40; }
wait_for "the start dialog to close" dialog_gone
cube_found() { "$CENTRES" --scramble 25 | found cube stickers; }
wait_for "the first scramble" cube_found
read -r WX WY <"$E2E_DIR/cube.found"
cube_near() { "$CENTRES" "$@" | found cube-now stickers "$WX" "$WY"; }
aside() { xdotool mousemove 1000 700; }

drag 41 53 # layer 4 forward
aside
wait_for "the turned layer" cube_near --scramble 25 0xFF04

# The help box (F1) comes, and goes with Enter; the keys reach the cube again after it. The
# screen to come back to is the turn's last frame, not its tilted one: taken once the game
# waits for events again and the compositor shows that frame still.
game=$(pgrep -P "$CAGE_PID" -x "$(basename "$binary")") || fail "no game under cage"
wait_for "the game done with the turn" waiting_for_events "$game"
wait_for "the turned layer, still" still_screen before-help
xdotool key F1
help_shown() { screenshot help && ! same_image help before-help; }
wait_for "the help box" help_shown
xdotool key Return
help_gone() { screenshot after-help && same_image after-help before-help; }
wait_for "the help box to go" help_gone

# "Déplacer ", then a drag from a sticker: cage moves nothing; the cube stays, playable.
read -r x y < <(centre 44)
beside() { convert "$E2E_DIR/$1.png" -crop "60x60+$((x + 30))+$((y + 30))" +repage "$E2E_DIR/$2.png"; }
screenshot before-menu-screen
beside before-menu-screen before-menu
xdotool mousemove "$x" "$y" click 3
menu_shown() { screenshot menu-screen && beside menu-screen menu && ! same_image menu before-menu; }
wait_for "the popup menu" menu_shown
xdotool key d
menu_gone() { screenshot menu-screen && beside menu-screen menu && same_image menu before-menu; }
wait_for "the popup menu to close" menu_gone
drag_window_from "$x" "$y"
aside
# The second action's effect comes after whatever the move did: "Déplacer " again leaves the
# mode, and a drag on the cube, where it was, turns the layer back.
xdotool mousemove "$x" "$y" click 3
wait_for "the popup menu" menu_shown
xdotool key d
wait_for "the popup menu to close" menu_gone
drag 53 41 # layer 4 back
aside
wait_for "the cube where it was after the move, the layer turned back" cube_near --scramble 25
pass
