#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A copy of the game whose start picture has one changed byte stops before any window,
# with a French message on standard error and a non-zero exit status.
# Usage: bad_picture.sh VOLTRIX_BINARY
. "$(dirname "$0")/lib.sh"
binary=$1
e2e_begin bad-picture

start_xvfb
copy=$E2E_DIR/voltrix-bad-picture
cp "$binary" "$copy"
# The title text lies only in the picture's trailer; change one of its letters.
offset=$({ LC_ALL=C grep -obUa 'flotte sur le bureau' "$copy" || true; } | head -n1 | cut -d: -f1)
[ -n "$offset" ] || fail "the start picture was not found in the binary"
printf 'F' | dd of="$copy" bs=1 seek="$offset" conv=notrunc status=none

status=0
"$copy" >"$E2E_DIR/game.out" 2>"$E2E_DIR/game.err" || status=$?
[ "$status" -ne 0 ] || fail "the game started with a changed picture"
grep -q "démarrage impossible" "$E2E_DIR/game.err" || fail "no message: $(cat "$E2E_DIR/game.err")"
grep -q "somme de contrôle" "$E2E_DIR/game.err" || fail "message: $(cat "$E2E_DIR/game.err")"
pass
