#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# Memory over a soak: the real game turning by itself on a private Xvfb under openbox, with
# a save and a load through the real dialogs every PERIOD seconds (14 unless set), for
# MINUTES minutes (30 unless set). Prints the resident and heap sizes each minute, then how
# much they grew per save and load over the second half, once early caches have filled.
# Not a test. Usage: bench/memory_soak.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/default}
minutes=${MINUTES:-30}
period=${PERIOD:-14}
. "$here/../tests/e2e/lib.sh"
e2e_begin soak
start_play "$build/src/voltrix" ""
start_dialog_button 1
menu i # "Pivotement  automatique "

# Resident set and heap (the [heap] mapping and anonymous memory), in KB.
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$GAME_PID/status"; }
anon() { awk '/^RssAnon/ { print $2 }' "/proc/$GAME_PID/status"; }

file=$E2E_DIR/soak.vx3
log=$E2E_DIR/soak.log
end=$((SECONDS + minutes * 60))
cycles=0
next_report=$SECONDS
echo "| minute | cycles | VmRSS KB | RssAnon KB |"
echo "|---|---|---|---|"
while [ "$SECONDS" -lt "$end" ]; do
    started=$SECONDS
    rm -f "$file"
    send_keys "$MAIN" ctrl+s
    file_dialog "$file"
    wait_for "the saved file" test -s "$file"
    send_keys "$MAIN" ctrl+o
    start_dialog_button 2 # "Charger un cube   "
    file_dialog "$file"
    wait_for "the start dialog to close" start_dialog_gone
    cycles=$((cycles + 1))
    echo "$cycles $(rss) $(anon)" >>"$log"
    if [ "$SECONDS" -ge "$next_report" ]; then
        echo "| $(((SECONDS - end + minutes * 60) / 60)) | $cycles | $(rss) | $(anon) |"
        next_report=$((next_report + 60))
    fi
    sleep $((period - (SECONDS - started) > 0 ? period - (SECONDS - started) : 0))
done
# Growth per cycle over the second half: a least-squares slope.
awk -v n="$cycles" 'NR > n / 2 { x[++k] = $1; r[k] = $2; a[k] = $3 }
    END {
        for (i = 1; i <= k; i++) { sx += x[i]; sr += r[i]; sa += a[i]; sxx += x[i] * x[i];
                                   sxr += x[i] * r[i]; sxa += x[i] * a[i] }
        d = k * sxx - sx * sx
        printf "\nOver the last %d of %d saves and loads: VmRSS %+.1f KB, RssAnon %+.1f KB each.\n",
               k, n, (k * sxr - sx * sr) / d, (k * sxa - sx * sa) / d
    }' "$log"
pass
