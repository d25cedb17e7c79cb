#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# CPack makes the Debian package; it declares its dependencies, holds the game and its desktop
# files, and the game unpacked from it starts on Xvfb and shows its window.
# Usage: deb.sh BUILD_DIR LIB_SH
build=$1
. "$2"
e2e_begin package-deb

(cd "$build" && cpack -G DEB -B "$E2E_DIR/cpack" >"$E2E_DIR/cpack.log" 2>&1) || fail "cpack: $(tail -5 "$E2E_DIR/cpack.log")"
deb=$(ls "$E2E_DIR"/cpack/voltrix_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 qt6-qpa-plugins libc6; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/voltrix usr/share/applications/voltrix.desktop \
    usr/share/metainfo/invalid.voltrix.Voltrix.metainfo.xml usr/share/mime/packages/voltrix.xml \
    usr/share/icons/hicolor/scalable/apps/voltrix.svg usr/share/icons/hicolor/48x48/apps/voltrix.png; do
    grep -q " \./$path\$" <<<"$contents" || fail "the package lacks $path"
done

root=$E2E_DIR/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/voltrix.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/invalid.voltrix.Voltrix.metainfo.xml" >/dev/null

start_xvfb
start_game "$root/usr/bin/voltrix"
wait_for "the unpacked game's window" game_window 482 453
kill "$GAME_PID"

# On CI's throwaway machine, a real install with dpkg, then its removal; a developer's own
# machine is left alone.
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] && ! dpkg -s voltrix >/dev/null 2>&1; then
    dpkg -i "$deb" >"$E2E_DIR/dpkg.log" 2>&1 || fail "dpkg -i: $(tail -5 "$E2E_DIR/dpkg.log")"
    start_game /usr/bin/voltrix
    wait_for "the installed game's window" game_window 482 453
    kill "$GAME_PID"
    dpkg -r voltrix >>"$E2E_DIR/dpkg.log" 2>&1 || fail "dpkg -r failed"
fi
pass
