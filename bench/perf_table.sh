#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The performance table: the real game beside the floor program, in the same run on Xvfb,
# medians of RUNS runs (3 unless set), with the ratios to the floor; then the benchmarks.
# Not a test. Usage: bench/perf_table.sh [BUILD_DIR]   (prints a Markdown table)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/default}
game=$build/src/voltrix
floor=$build/bench/floor_window
runs=${RUNS:-3}
. "$here/../tests/e2e/lib.sh"
e2e_begin perf
start_xvfb
start_openbox

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
now_ms() { date +%s%3N; }

# painted X Y: true once the screen shows a painted (not black, not the desktop) pixel there.
painted() {
    local p
    p=$(import -display "$DISPLAY" -window root -crop "1x1+$1+$2" +repage -format '%[hex:p{0,0}]' info: 2>/dev/null | cut -c1-6)
    [ -n "$p" ] && [ "$p" != 000000 ]
}

# wait_painted X Y: until painted X Y, for 30 s at most.
wait_painted() {
    local deadline=$((SECONDS + 30))
    until painted "$1" "$2"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "nothing painted at ($1, $2) after 30 s"
        sleep 0.01
    done
}

# measure NAME COMMAND...: start-up to first frame (ms), peak memory (kB), CPU over 10 s idle
# and over 10 s animated (% of one core); prints one line.
measure() {
    local kind=$1 x=$2 y=$3
    shift 3
    local start pid first idle anim hwm t0
    start=$(now_ms)
    "$@" >/dev/null 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    wait_painted "$x" "$y"
    first=$(($(now_ms) - start))
    sleep 1
    t0=$(cpu_ticks "$pid")
    sleep 10
    idle=$(awk -v a="$t0" -v b="$(cpu_ticks "$pid")" -v t="$ticks" 'BEGIN { printf "%.2f", (b - a) * 100 / t / 10 }')
    if [ "$kind" = game ]; then
        # The start dialog away, then automatic rotation from the menu.
        local dialog
        wait_for "the start dialog" start_dialog
        dialog=$(start_dialog)
        xdotool windowactivate --sync "$dialog" key alt+F4
        timeout 30 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
        xdotool key Menu
        sleep 0.3
        xdotool key i
    else
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        "$floor" --animate >/dev/null 2>&1 &
        pid=$!
        E2E_PIDS+=("$pid")
        wait_painted "$x" "$y"
    fi
    sleep 1
    t0=$(cpu_ticks "$pid")
    sleep 10
    anim=$(awk -v a="$t0" -v b="$(cpu_ticks "$pid")" -v t="$ticks" 'BEGIN { printf "%.2f", (b - a) * 100 / t / 10 }')
    hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$first $hwm $idle $anim"
}

declare -a g f
for ((r = 0; r < runs; ++r)); do
    g+=("$(measure game $((348 + 106)) $((129 + 69)) "$game")")
    f+=("$(measure floor $((348 + 160)) $((129 + 160)) "$floor")")
done
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }' | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

echo "| Measure (median of $runs) | VOLTRIX | Floor | Ratio |"
echo "|---|---|---|---|"
names=("Start to first frame (ms)" "Peak memory (kB)" "CPU idle, 10 s (% of a core)" "CPU, automatic rotation, 10 s (% of a core)")
for c in 1 2 3 4; do
    gv=$(column "$c" "${g[@]}")
    fv=$(column "$c" "${f[@]}")
    echo "| ${names[$((c - 1))]} | $gv | $fv | $(ratio "$gv" "$fv") |"
done

echo
echo "| Benchmark | Time per call |"
echo "|---|---|"
"$build/bench/paint_bench" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 && $1 ~ /BM_/ { gsub(/"/, "", $1); printf "| %s | %.1f µs |\n", $1, $3 / 1000 }'
"$build/bench/logic_bench" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 && $1 ~ /BM_/ { gsub(/"/, "", $1); printf "| %s | %.0f ns |\n", $1, $3 }'
"$build/bench/storage_bench" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 && $1 ~ /BM_/ { gsub(/"/, "", $1); printf "| %s | %s %s |\n", $1, $3, $5 }'
E2E_OK=1
