#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A note of the game reaches standard error as the line alone, as it did before it went through
# Qt's logging categories; QT_MESSAGE_PATTERN shapes it and QT_LOGGING_RULES silences it.
# Usage: diagnostics.sh NOTE_BINARY
set -euo pipefail
binary=$1
line="VOLTRIX : les meilleurs résultats n'ont pas pu être écrits dans /nulle/part (No such file or directory)."
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# check WANTED ENV...: runs the binary with that environment, compares its standard error.
check() {
    local wanted=$1 out err
    shift
    out=$(mktemp) err=$(mktemp)
    env -u QT_MESSAGE_PATTERN -u QT_LOGGING_RULES "$@" "$binary" "$line" >"$out" 2>"$err" ||
        fail "exit status $? with $*"
    [ ! -s "$out" ] || fail "standard output: $(cat "$out")"
    [ "$(cat "$err")" = "$wanted" ] || fail "with ${*:-no setting}: got '$(cat "$err")'"
    [ -z "$wanted" ] || [ "$(tail -c 1 "$err" | od -An -c | tr -d ' ')" = '\n' ] ||
        fail "no new line at the end"
    rm -f "$out" "$err"
}
check "$line"
check "voltrix.results|$line" QT_MESSAGE_PATTERN='%{category}|%{message}'
check "$line" QT_MESSAGE_PATTERN=
check "" QT_LOGGING_RULES='voltrix.results=false'
check "$line" QT_LOGGING_RULES='qt.*=false'
echo "PASS"
