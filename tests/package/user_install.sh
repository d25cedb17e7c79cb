#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Installed to a user's prefix, the game works at once from the desktop: the .vx3 file type is
# known, leads to the game's menu entry, and the icon theme's cache holds its icon.
# Usage: user_install.sh BUILD_DIR LIB_SH MAKE_SAVED_CUBE_BINARY
build=$1
. "$2"
make_cube=$3
e2e_begin user-install

home=$E2E_DIR/home
cmake --install "$build" --prefix "$home/.local" >"$E2E_DIR/install.log" 2>&1 ||
    fail "install: $(tail -5 "$E2E_DIR/install.log")"
[ -x "$home/.local/bin/voltrix" ] || fail "no $home/.local/bin/voltrix"
[ -f "$home/.local/share/mime/mime.cache" ] || fail "the file types were not refreshed"
[ -f "$home/.local/share/applications/mimeinfo.cache" ] || fail "the menu entries were not refreshed"
[ -f "$home/.local/share/icons/hicolor/icon-theme.cache" ] || fail "the icons were not refreshed"

# The menu entry starts the installed game also while ~/.local/bin is not on PATH.
grep -qxF "Exec=\"$home/.local/bin/voltrix\" %f" "$home/.local/share/applications/voltrix.desktop" ||
    fail "menu entry: $(grep Exec= "$home/.local/share/applications/voltrix.desktop")"
desktop-file-validate "$home/.local/share/applications/voltrix.desktop" ||
    fail "the installed menu entry is not valid"

"$make_cube" "$E2E_DIR/partie.vx3"
export HOME=$home XDG_DATA_HOME=$home/.local/share PATH=$home/.local/bin:$PATH
type=$(gio info -a standard::content-type "$E2E_DIR/partie.vx3" | awk '/content-type/{print $2}')
[ "$type" = application/x-voltrix-cube ] || fail "file type: $type"
# Read whole: grep -q would stop reading, and pipefail would blame gio for it.
handlers=$(gio mime application/x-voltrix-cube)
grep -q voltrix.desktop <<<"$handlers" || fail "no application for the file type: $handlers"
pass
