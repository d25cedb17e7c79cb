#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# CPack makes the Debian package; it declares its dependencies, holds the game and its desktop
# files, lintian accepts it, and the game unpacked from it starts on Xvfb and shows its
# window.
# Installed on CI's machine, it opens a saved cube from the desktop (gio open).
# Usage: deb.sh BUILD_DIR LIB_SH MAKE_SAVED_CUBE_BINARY
build=$1
. "$2"
make_cube=$3
e2e_begin package-deb

(cd "$build" && cpack -G DEB -B "$E2E_DIR/cpack" >"$E2E_DIR/cpack.log" 2>&1) || fail "cpack: $(tail -5 "$E2E_DIR/cpack.log")"
deb=$(ls "$E2E_DIR"/cpack/voltrix_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 qt6-qpa-plugins libc6; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in usr/games/voltrix usr/share/applications/voltrix.desktop \
    usr/share/doc/voltrix/copyright usr/share/doc/voltrix/changelog.gz \
    usr/share/man/man6/voltrix.6.gz usr/share/man/fr/man6/voltrix.6.gz \
    usr/share/metainfo/invalid.voltrix.Voltrix.metainfo.xml usr/share/mime/packages/voltrix.xml \
    usr/share/icons/hicolor/scalable/apps/voltrix.svg usr/share/icons/hicolor/48x48/apps/voltrix.png; do
    grep -q " \./$path\$" <<<"$contents" || fail "the package lacks $path"
done

# Lintian finds neither an error nor a warning (it says so for root on standard error).
lintian --tag-display-limit 0 "$deb" >"$E2E_DIR/lintian.log" 2>/dev/null || true
! grep -E '^[EW]: ' "$E2E_DIR/lintian.log" || fail "lintian: $(grep -E '^[EW]: ' "$E2E_DIR/lintian.log")"

root=$E2E_DIR/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/voltrix.desktop"
# The system's prefix: the binary by its name, as on PATH.
grep -qx "Exec=voltrix %f" "$root/usr/share/applications/voltrix.desktop" ||
    fail "menu entry: $(grep Exec= "$root/usr/share/applications/voltrix.desktop")"
appstreamcli validate --no-net "$root/usr/share/metainfo/invalid.voltrix.Voltrix.metainfo.xml" >/dev/null

start_xvfb
start_game "$root/usr/games/voltrix"
wait_for "the unpacked game's window" game_window 482 453
kill "$GAME_PID"

# On CI's throwaway machine, a real install with dpkg, then its removal; a developer's own
# machine is left alone.
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] && ! dpkg -s voltrix >/dev/null 2>&1; then
    dpkg -i "$deb" >"$E2E_DIR/dpkg.log" 2>&1 || fail "dpkg -i: $(tail -5 "$E2E_DIR/dpkg.log")"
    status=0
    (
        start_game /usr/games/voltrix
        wait_for "the installed game's window" game_window 482 453
        kill "$GAME_PID"

        # The file type leads to the game, which opens the cube without its start dialog.
        # A user's path holds /usr/games (root's does not).
        export PATH=$PATH:/usr/games
        "$make_cube" "$E2E_DIR/partie.vx3"
        type=$(gio info -a standard::content-type "$E2E_DIR/partie.vx3" | awk '/content-type/{print $2}')
        [ "$type" = application/x-voltrix-cube ] || fail "file type: $type"
        handlers=$(gio mime application/x-voltrix-cube)
        grep -q voltrix.desktop <<<"$handlers" || fail "default application: $handlers"
        gio open "$E2E_DIR/partie.vx3" >"$E2E_DIR/gio.log" 2>&1 ||
            fail "gio open: $(cat "$E2E_DIR/gio.log")"
        opened() { pgrep -n -f "voltrix $E2E_DIR/partie.vx3"; }
        wait_for "the game opened by gio" opened
        GAME_PID=$(opened)
        wait_for "the opened game's window" game_window 482 453
        read -r wx wy < <(window_position "$(game_window 482 453)")
        # The middle of the window is painted, and no start dialog comes.
        painted() { screenshot opened && [ "$(pixel opened $((wx + 150)) $((wy + 150)))" != FFFFFF ]; }
        wait_for "the opened cube on screen" painted
        ! game_window 129 277 >/dev/null || fail "the start dialog opened over the cube from the file"
        kill "$GAME_PID"
    ) || status=$?
    pkill -f "voltrix $E2E_DIR/partie.vx3" || true
    dpkg -r voltrix >>"$E2E_DIR/dpkg.log" 2>&1 || fail "dpkg -r failed"
    [ "$status" -eq 0 ] || exit "$status"
fi
pass
