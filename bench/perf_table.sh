#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The performance table: the real game beside the floor program (the same polygons on the
# same canvas, the same mask), in interleaved rounds on one Xvfb display, with the minimum,
# median and maximum of RUNS rounds (3 unless set) and the ratio of the medians; the CPU of
# the program and of the X server from /proc/PID/schedstat (nanoseconds on a CPU); then the
# benchmarks. Not a test. Usage: bench/perf_table.sh [BUILD_DIR]   (prints Markdown)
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

xserver=${E2E_PIDS[0]} # start_xvfb's
cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }
# min/median/max of the numbers on standard input.
spread() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%s / %s / %s\n", v[1], m, v[NR] }'; }

# busy PID: the CPU of PID and of the X server over 10 s, in % of one core: "PROGRAM XSERVER".
busy() {
    local p0 x0 p1 x1
    p0=$(cpu_ns "$1") x0=$(cpu_ns "$xserver")
    sleep 10
    p1=$(cpu_ns "$1") x1=$(cpu_ns "$xserver")
    awk -v a="$p0" -v b="$p1" -v c="$x0" -v d="$x1" 'BEGIN { printf "%.2f %.2f", (b - a) / 1e9 / 10 * 100, (d - c) / 1e9 / 10 * 100 }'
}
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
# and over 10 s animated, each of the program and of the X server (% of one core); prints one
# line.
measure() {
    local kind=$1 x=$2 y=$3
    shift 3
    local start pid first idle anim hwm
    start=$(now_ms)
    "$@" >/dev/null 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    wait_painted "$x" "$y"
    first=$(($(now_ms) - start))
    sleep 1
    idle=$(busy "$pid")
    if [ "$kind" = game ]; then
        # The start dialog away, then automatic rotation from the menu.
        local dialog
        wait_for "the start dialog" start_dialog
        dialog=$(start_dialog)
        timeout 30 xdotool windowactivate --sync "$dialog" key alt+F4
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
    anim=$(busy "$pid")
    hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$first $hwm $idle $anim"
}

declare -a g f
for ((r = 0; r < runs; ++r)); do
    g+=("$(measure game $((348 + 106)) $((129 + 69)) "$game")")
    f+=("$(measure floor $((348 + 106)) $((129 + 69)) "$floor")")
done
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }' | spread; }
median_of() { awk -F' / ' '{ print $2 }' <<<"$1"; }
ratio() { awk -v a="$(median_of "$1")" -v b="$(median_of "$2")" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

echo "| Measure (min / median / max of $runs rounds) | VOLTRIX | Floor | Ratio of medians |"
echo "|---|---|---|---|"
names=("Start to first frame (ms)" "Peak memory (kB)"
    "Idle, 10 s: program CPU (% of a core)" "Idle, 10 s: X server CPU (% of a core)"
    "Automatic rotation, 10 s: program CPU (% of a core)"
    "Automatic rotation, 10 s: X server CPU (% of a core)")
for c in 1 2 3 4 5 6; do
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
