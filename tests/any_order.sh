#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# A test binary's tests pass alone, in any order and repeated: for Qt Test, each function
# alone, then all in reverse twice over, then shuffled; for GoogleTest, shuffled and
# repeated (ctest already runs each of its tests alone).
# Usage: any_order.sh qt|gtest BINARY
set -euo pipefail
kind=$1
binary=$2
seed=${ORDER_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
echo "seed $seed (ORDER_SEED=$seed to run the same order again)"
run() {
    local log
    log=$(mktemp)
    if ! "$binary" "$@" >"$log" 2>&1; then
        grep -E "FAIL|Loc:|FAILED" "$log" | head -20 >&2 || cat "$log" >&2
        rm -f "$log"
        echo "failed: $(basename "$binary") $*" >&2
        exit 1
    fi
    rm -f "$log"
}
if [ "$kind" = gtest ]; then
    run --gtest_shuffle --gtest_repeat=2 --gtest_random_seed="$((seed % 99999 + 1))" --gtest_brief=1
    exit 0
fi
mapfile -t functions < <("$binary" -functions | sed -n 's/()$//p')
for f in "${functions[@]}"; do run "$f"; done
mapfile -t reversed < <(printf '%s\n' "${functions[@]}" | tac)
run "${reversed[@]}" "${reversed[@]}"
mapfile -t shuffled < <(printf '%s\n' "${functions[@]}" |
    awk -v seed="$seed" 'BEGIN { srand(seed) } { printf "%.9f\t%s\n", rand(), $0 }' | sort | cut -f2-)
run "${shuffled[@]}"
