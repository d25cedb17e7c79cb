#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The game as a native Wayland client, on weston, on sway and on kwin_wayland. Each compositor
# runs as a window of a private X server through its X11 back end, which takes input from
# xdotool (their headless back ends take none). The cube shows through its white parts over a
# window below (click_target), and a click there reaches that window; on weston, the start dialog comes
# back when minimised by Qt's own decorations; on sway, a switch to another workspace and back
# leaves the start dialog and the cube on theirs; a drag turns a layer, the popup menu undoes
# it, the help box comes and goes, and "Déplacer " moves the window. Sway refuses to run as
# root: as root, the compositor and its clients run as nobody.
# Usage: wayland.sh VOLTRIX_BINARY STICKER_CENTRES_BINARY FIND_ON_SCREEN_BINARY PICTURE
#                   CLICK_TARGET_BINARY MASKED_WINDOW_BINARY weston|sway|kwin_wayland
. "$(dirname "$0")/lib.sh"
binary=$1
CENTRES=$2
find_on_screen=$3
picture=$4
click_target=$5
masked_window=$6
compositor=$7
e2e_begin "wayland-$compositor"

# Programs run as the player (no function: a program started in the background must be
# the test's own child, for the test to end it).
player=()
if [ "$(id -u)" -eq 0 ]; then
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    # The player's own folders, and copies of the programs it runs where it may read them.
    chmod 711 "$E2E_DIR"
    mkdir -p "$E2E_DIR/bin"
    cp "$binary" "$click_target" "$masked_window" "$E2E_DIR/bin/"
    chmod 755 "$E2E_DIR/bin"
    binary=$E2E_DIR/bin/$(basename "$binary")
    click_target=$E2E_DIR/bin/$(basename "$click_target")
    masked_window=$E2E_DIR/bin/$(basename "$masked_window")
    chown nobody:nogroup "$XDG_RUNTIME_DIR" "$HOME"
fi

below=5A8A3A
start_xvfb
export WAYLAND_DISPLAY=wayland-voltrix
case "$compositor" in
weston)
    cat >"$E2E_DIR/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff3A6EA5
panel-position=none
EOF
    chmod 644 "$E2E_DIR/weston.ini"
    "${player[@]}" weston --config="$E2E_DIR/weston.ini" --backend=x11-backend.so --use-pixman \
        --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 >"$E2E_DIR/weston.log" 2>&1 &
    E2E_PIDS+=($!)
    ;;
sway)
    # Floating windows, as on a stacking desktop, over the window below, which is tiled and
    # fills the workspace.
    cat >"$E2E_DIR/sway.config" <<EOF
output X11-1 resolution 1024x768
for_window [app_id=".*"] floating enable
for_window [app_id="click_target"] floating disable
EOF
    chmod 644 "$E2E_DIR/sway.config"
    WAYLAND_DISPLAY= WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 \
        "${player[@]}" sway -c "$E2E_DIR/sway.config" >"$E2E_DIR/sway.log" 2>&1 &
    E2E_PIDS+=($!)
    # Sway names its sockets itself, in the player's runtime folder.
    sway_socket() { ls "$XDG_RUNTIME_DIR" | grep -m1 "$1"; }
    wait_for "sway's sockets" sh -c "ls '$XDG_RUNTIME_DIR' | grep -q '^sway-ipc' && ls '$XDG_RUNTIME_DIR' | grep -q '^wayland-[0-9]*\$'"
    export SWAYSOCK=$XDG_RUNTIME_DIR/$(sway_socket '^sway-ipc')
    WAYLAND_DISPLAY=$(sway_socket '^wayland-[0-9]*$')
    ;;
kwin_wayland)
    # KDE's compositor. A copy of it, without the file capabilities that keep it from running
    # as an unprivileged user, on a session bus of its own.
    mkdir -p "$E2E_DIR/bin"
    cp /usr/bin/kwin_wayland "$E2E_DIR/bin/"
    chmod 755 "$E2E_DIR" "$E2E_DIR/bin"
    "${player[@]}" dbus-run-session -- "$E2E_DIR/bin/kwin_wayland" --x11-display "$DISPLAY" \
        --socket "$WAYLAND_DISPLAY" --width 1024 --height 768 --no-lockscreen \
        >"$E2E_DIR/kwin.log" 2>&1 &
    E2E_PIDS+=($!)
    ;;
*) fail "no compositor $compositor" ;;
esac
output() { xwininfo -root -children | awk '/ 1024x768\+/ { print $1; found = 1 } END { exit !found }'; }
wait_for "the compositor's output" output
# The compositor follows the X pointer by its moves from where it entered the output: enter it.
xdotool mousemove 1200 1000 mousemove 500 400

# found NAME WHAT...: the screen shows it; its place on the X screen is in NAME.found.
found() {
    local name=$1
    shift
    screenshot "$name" && "$find_on_screen" "$E2E_DIR/$name.png" "$@" >"$E2E_DIR/$name.found"
}

# The window below, then the game.
QT_QPA_PLATFORM=wayland "${player[@]}" "$click_target" "$below" >"$E2E_DIR/clicks" 2>"$E2E_DIR/click-target.err" &
E2E_PIDS+=($!)
# Away from the pointer, which the compositor draws into the picture.
below_shown() { screenshot below && [ "$(pixel below 200 600)" = "$below" ]; }
wait_for "the window below" below_shown
QT_QPA_PLATFORM=wayland start_game "${player[@]}" "$binary"

# Rows from 40 down: the dialog's scrolling banner lies over the rows above.
wait_for "the start dialog" found dialog picture "$picture" 40
read -r px py <"$E2E_DIR/dialog.found"
# The place found is a few pixels from the window's own: a cube is recognised near it.
cube_near() { "$CENTRES" "$@" | found cube-now stickers "$WX" "$WY"; }
wait_for_cube() {
    local what=$1
    shift
    wait_for "$what" cube_near "$@"
}

case "$compositor" in
weston)
    # Qt's own decorations give the dialog a minimise box: the dialog comes back from it. The
    # picture lies at (0, 121) in the dialog, the box at (68, -15) above its client area.
    xdotool mousemove $((px + 68)) $((py - 121 - 15)) click 1
    moved() { found dialog picture "$picture" 40 && [ "$(cat "$E2E_DIR/dialog.found")" != "$px $py" ]; }
    wait_for "the start dialog back from its minimise box" moved
    read -r px py <"$E2E_DIR/dialog.found"
    ;;
sway)
    # Sway has no minimise. Another workspace does not show the dialog; back on the first,
    # it is where it was.
    swaymsg -q workspace number 2
    empty() { ! found elsewhere picture "$picture" 40; }
    wait_for "the second workspace, without the game" empty
    # What the game does while its windows are out of sight: judged once its title has
    # scrolled twice (in sway's record of its windows), ticks that come after the switch.
    game_titles() {
        swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
pid = int(sys.argv[1])
print("|".join(n.get("name") or "" for n in walk(json.load(sys.stdin)) if n.get("pid") == pid))
' "$GAME_PID"
    }
    titles_then=$(game_titles)
    [ -n "$titles_then" ] || fail "sway names no window of the game"
    scrolled_from() { local now; now=$(game_titles) && [ "$now" != "$1" ] && titles_now=$now; }
    for step in 1 2; do
        wait_for "the game's title to scroll (step $step)" scrolled_from "$titles_then"
        titles_then=$titles_now
    done
    empty || fail "the game came to the second workspace"
    swaymsg -q workspace number 1
    back() { found dialog picture "$picture" 40 && [ "$(cat "$E2E_DIR/dialog.found")" = "$px $py" ]; }
    wait_for "the start dialog where it was after a workspace switch" back
    ;;
esac

# "Nouveau CUBE  ", its middle at (64, 12) in the dialog. The dialog may have covered part of
# the cube (sway centres both): the cube is looked for once it has gone.
xdotool mousemove $((px + 64)) $((py - 121 + 12)) click 1 mousemove 5 760 # off the cube
dialog_gone() { ! found dialog picture "$picture" 40; }
wait_for "the start dialog to close" dialog_gone
cube_found() { "$CENTRES" --scramble 25 | found cube stickers; }
wait_for "the first scramble" cube_found
read -r WX WY <"$E2E_DIR/cube.found"
# The compositor draws the pointer into the picture: between checks it rests in the cube's
# window but off its stickers (still over the game: sway gives the focus to the window under
# the pointer).
aside() { xdotool mousemove $((WX + 5)) $((WY + 5)); }

drag 41 53 # layer 4 forward
aside
wait_for_cube "the turned layer" --scramble 25 0xFF04

# A right click on a sticker opens the menu; "Annuller " undoes the turn.
read -r x y < <(centre 44)
xdotool mousemove "$x" "$y"
# The compositor may draw the pointer into the picture: look beside it, where the menu opens.
beside() { convert "$E2E_DIR/$1.png" -crop "60x60+$((x + 30))+$((y + 30))" +repage "$E2E_DIR/$2.png"; }
screenshot before-menu-screen
beside before-menu-screen before-menu
xdotool click 3
menu_shown() { screenshot menu-screen && beside menu-screen menu && ! same_image menu before-menu; }
wait_for "the popup menu" menu_shown
xdotool key n
aside
wait_for_cube "the undone turn" --scramble 25

# key_until WHAT KEY CHECK: sends KEY, and again each time CHECK has not come true within 5 s,
# until it does. The server cannot tell here whether a key was lost (the compositor, not X,
# chooses the window that gets it): only for a key that does nothing while its answer shows.
key_until() {
    local what=$1 key=$2 check=$3 deadline resend
    deadline=$(patience_end)
    while :; do
        xdotool key "$key"
        resend=$((SECONDS + 5))
        until "$check" >"$E2E_DIR/last-try.txt" 2>"$E2E_DIR/last-try.err"; do
            [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what$(cat "$E2E_DIR/last-try.txt" "$E2E_DIR/last-try.err" | tail -n 3 | sed 's/^/\n  /')"
            [ "$SECONDS" -lt "$resend" ] || continue 2
            sleep 0.05
        done
        return 0
    done
}

# The help box (F1) comes, and goes with Enter; the keys reach the cube again after it.
# F1 is a shortcut, which Qt takes only in its active window. Kwin gives the keyboard back to
# the window after its popup menu only with the next key (here F1, when the menu took the
# release of "n" too), and Qt makes the window active a round trip after that: the F1 that
# brings the keyboard back is lost. A repeat is harmless: one that comes while the box is up
# goes to the box or to the window it blocks, and none is sent once the box shows, before Enter.
screenshot before-help
help_shown() { screenshot help && ! same_image help before-help; }
key_until "the help box" F1 help_shown
xdotool key Return
wait_for_cube "the cube after the help box" --scramble 25
# Gone: the screen as before it but for a few pixels (the compositor's title bars show which
# window has the focus, and the pointer).
help_gone() {
    screenshot after-help &&
        [ "$(compare -metric AE "$E2E_DIR/after-help.png" "$E2E_DIR/before-help.png" null: 2>&1)" -lt 2000 ]
}
wait_for "the help box to go" help_gone

# "Déplacer ", then a drag from a sticker: the compositor moves the window with the pointer.
read -r x y < <(centre 44)
screenshot before-menu-screen
beside before-menu-screen before-menu
xdotool mousemove "$x" "$y" click 3
wait_for "the popup menu" menu_shown
xdotool key d
menu_gone() { screenshot menu-screen && beside menu-screen menu && same_image menu before-menu; }
wait_for "the popup menu to close" menu_gone
drag_window_from "$x" "$y"
xdotool sleep 0.2
aside # where the window was: off the moved cube
moved_cube() { "$CENTRES" --scramble 25 | found cube-moved stickers $((WX + 100)) $((WY + 50)); }
wait_for "the cube moved with the pointer" moved_cube
read -r WX WY <"$E2E_DIR/cube-moved.found"

# Around the cube its white parts show the window below, and a click there reaches it. Last:
# a stacking compositor raises the window clicked, over the game.
through=1
if [ "$compositor" = sway ]; then
    # Sway 1.7 gives a floating window every click within its bounds, whatever its input
    # region: so it does for the least Qt window with a mask, at the left of the screen.
    QT_QPA_PLATFORM=wayland "${player[@]}" "$masked_window" C03030 >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    convert -size 100x100 xc:#C03030 "$E2E_DIR/square.bmp"
    wait_for "the masked window" found masked picture "$E2E_DIR/square.bmp" 0
    swaymsg -q '[title="^masked window$"] move position 20 400'
    moved_left() { found masked picture "$E2E_DIR/square.bmp" 0 && [ "$(cut -d' ' -f1 "$E2E_DIR/masked.found")" -lt 40 ]; }
    wait_for "the masked window at the left" moved_left
    read -r qx qy <"$E2E_DIR/masked.found"
    clicks=$(wc -l <"$E2E_DIR/clicks")
    xdotool mousemove $((qx + 150)) $((qy + 50)) click 1
    # Its answer: a click that reaches the window below comes at once; none is waited for.
    deadline=$((SECONDS + 5))
    while [ "$(wc -l <"$E2E_DIR/clicks")" -eq "$clicks" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
    if [ "$(wc -l <"$E2E_DIR/clicks")" -eq "$clicks" ]; then
        through=0
        echo "sway keeps a click on a see-through part of a masked Qt window: the game's are kept too"
    fi
fi
spot=$(see_through_spot "$below") || fail "the window below shows through none of the cube's white parts"
[ "$through" -eq 0 ] || click_reaches_below $spot

pass
