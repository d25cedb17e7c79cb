#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Without a display the game says so in one French line and exits with status 1, whatever
# the platform asked for, with no English line of Qt's or its libraries' before it; no abort,
# no core dump. A bad option still exits 2.
# Usage: no_display.sh VOLTRIX_BINARY
. "$(dirname "$0")/lib.sh"
binary=$1
e2e_begin no-display

# try DESCRIPTION ENV...: runs the game with that environment and checks how it ends.
try() {
    local what=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 30 "$binary" \
        >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status; $(cat "$E2E_DIR/err")"
    [ "$(wc -l <"$E2E_DIR/err")" -eq 1 ] || fail "$what: not one line: $(cat "$E2E_DIR/err")"
    grep -q "aucun affichage n'a pu être ouvert" "$E2E_DIR/err" ||
        fail "$what: message: $(cat "$E2E_DIR/err")"
}

try "no DISPLAY"
try "a DISPLAY with no server" DISPLAY=:987
try "X asked for, no server" DISPLAY=:987 QT_QPA_PLATFORM=xcb
try "Wayland with no compositor" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-voltrix-none
try "Wayland with no runtime folder" -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-voltrix-none
try "Wayland asked for, no runtime folder" -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=wayland-voltrix-none
try "a platform that does not exist" QT_QPA_PLATFORM=nothing
# A bad option is refused as with a display: its own line, status 2.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$binary" --bogus >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
[ "$status" -eq 2 ] && [ "$(cat "$E2E_DIR/err")" = "voltrix : option inconnue : --bogus (voltrix --help donne les options)" ] ||
    fail "--bogus without a display: status $status, $(cat "$E2E_DIR/err")"
pass
