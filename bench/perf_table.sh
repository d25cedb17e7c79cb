#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VOLTRIX developers
# SPDX-License-Identifier: MIT
# The performance table: the real game beside the floor program (the same polygons on the
# same canvas, the same mask, the same dialogs and timer), in interleaved rounds on one Xvfb
# display under openbox, with the minimum, median and maximum over RUNS rounds (3 unless set)
# and the ratio of the medians; then the benchmarks, the present one on that X server.
# First frames and turns are timed from the X server's events (x_event_timer); CPU comes
# from /proc/PID/schedstat (nanoseconds on a CPU) for the program and for the X server.
# Not a test. Usage: bench/perf_table.sh [BUILD_DIR]   (prints Markdown)
set -euo pipefail
# A round takes about 3 minutes; the whole table gives up rather than hang, and its exit
# stops everything it started.
if [ -z "${PERF_TABLE_TIMED:-}" ]; then
    export PERF_TABLE_TIMED=1
    exec timeout -k 10 "${PERF_TABLE_LIMIT:-$((300 + 240 * ${RUNS:-3}))}" "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/default}
game=$build/src/voltrix
floor=$build/bench/floor_window
timer=$build/bench/x_event_timer
# The window manager probe that ctest gives the end-to-end tests, from the same build.
export VOLTRIX_WM_READY=${VOLTRIX_WM_READY:-$build/tests/e2e/wm_ready}
runs=${RUNS:-3}
starts=${STARTS:-7} # start-ups per round: each is short, and noisy
turns=${TURNS:-8}   # turns timed per round
. "$here/../tests/e2e/lib.sh"
e2e_begin perf
start_xvfb
start_openbox
xserver=${E2E_PIDS[0]} # start_xvfb's

cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }
# Times the program's threads went to sleep and were woken.
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
# min/median/max of the numbers on standard input.
spread() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%s / %s / %s\n", v[1], m, v[NR] }'; }

# busy PID: over 10 s, the CPU of PID and of the X server in % of one core, and PID's
# wake-ups per second: "PROGRAM XSERVER WAKEUPS".
busy() {
    local p0 x0 w0 p1 x1 w1
    p0=$(cpu_ns "$1") x0=$(cpu_ns "$xserver") w0=$(wakeups "$1")
    sleep 10
    p1=$(cpu_ns "$1") x1=$(cpu_ns "$xserver") w1=$(wakeups "$1")
    awk -v a="$p0" -v b="$p1" -v c="$x0" -v d="$x1" -v e="$w0" -v f="$w1" \
        'BEGIN { printf "%.2f %.2f %.1f", (b - a) / 1e9 / 10 * 100, (d - c) / 1e9 / 10 * 100, (f - e) / 10 }'
}

# stop PID: ends a program that x_event_timer started (not a child of this shell).
stop() {
    kill "$1" 2>/dev/null || true
    local deadline=$((SECONDS + 10))
    while [ -e "/proc/$1" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.02; done
    kill -9 "$1" 2>/dev/null || true
}

# launch SIZES... -- COMMAND...: starts COMMAND, timed to the first damage of a window of each
# size; sets PID and MS.
launch() {
    local out
    out=$("$timer" start "$@") || fail "no first frame: $*"
    PID=${out% *} MS=${out#* }
    E2E_PIDS+=("$PID")
}

# window_of PID: the id of the program's visible 482 x 453 window.
window_of() {
    GAME_PID=$1
    wait_for "the cube's window" game_window 482 453
    game_window 482 453
}

# time_turns WINDOW: the milliseconds from each drag's release to the window's next pixels.
# The drags go along the two lines of one side in turn (41 to 53, 8 to 41), so that the
# cube never comes back solved and congratulates.
time_turns() {
    local wx wy
    read -r wx wy < <(window_position "$1")
    at() { "$build/tests/e2e/sticker_centres" | awk -v wx="$wx" -v wy="$wy" -v n="$1" '$4 == n { print wx + $1, wy + $2 }'; }
    # shellcheck disable=SC2046 # the positions split into numbers
    timeout 120 "$timer" turn "$1" "$turns" $(at 41) $(at 53) $(at 8) $(at 41) | tr '\n' ' ' ||
        fail "turns not timed"
}

# measure KIND PROGRAM: one round; prints "FIRST_FRAMES | HWM IDLE(3) | TURNS | ANIMATION(3)".
measure() {
    local kind=$1 program=$2 firsts="" idle anim hwm turned window
    for ((s = 1; s <= starts; ++s)); do
        launch 482x453 129x277 -- "$program"
        firsts+="$MS "
        [ "$s" -eq "$starts" ] || stop "$PID"
    done
    sleep 1
    idle=$(busy "$PID")
    hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$PID/status")
    if [ "$kind" = game ]; then
        # The start dialog away, turns, then automatic rotation from the menu.
        GAME_PID=$PID
        close_start_dialog
        window=$(window_of "$PID")
        turned=$(time_turns "$window")
        MAIN=$window
        menu i
    else
        stop "$PID"
        launch 482x453 -- "$program" --still
        turned=$(time_turns "$(window_of "$PID")")
        stop "$PID"
        launch 482x453 -- "$program" --animate
    fi
    sleep 1
    anim=$(busy "$PID")
    stop "$PID"
    echo "$firsts| $hwm $idle | $turned| $anim"
}

# Calls to the cube's painting (one a tick) in a callgrind output file.
paint_calls() {
    awk -v name='PaintCube(TCanvas&, int, int)' '
        /^c?fn=\(/ {
            o = index($0, "("); e = index($0, ")"); id = substr($0, o + 1, e - o - 1)
            if (substr($0, e + 2) != "") names[id] = substr($0, e + 2)
            if ($0 ~ /^cfn=/) target = names[id]
        }
        /^calls=/ { split(substr($0, 7), c, " "); if (target == name) total += c[1] }
        END { print total + 0 }' "$1"
}

# instructions KIND PROGRAM: millions of instructions a tick of automatic rotation costs the
# program, counted by callgrind over 10 s; none of the noise of a CPU clock.
instructions() {
    local kind=$1 out=$E2E_DIR/callgrind.$1 pid
    if [ "$kind" = game ]; then
        valgrind --tool=callgrind --callgrind-out-file="$out" "$2" >/dev/null 2>&1 &
    else
        valgrind --tool=callgrind --callgrind-out-file="$out" "$2" --animate >/dev/null 2>&1 &
    fi
    pid=$!
    E2E_PIDS+=("$pid")
    GAME_PID=$pid
    MAIN=$(window_of "$pid")
    if [ "$kind" = game ]; then
        close_start_dialog
        menu i
    fi
    sleep 2
    timeout 30 callgrind_control -z "$pid" >/dev/null 2>&1
    sleep 10
    timeout 30 callgrind_control -d "$pid" >/dev/null 2>&1
    wait_for "the callgrind dump" test -s "$out.1"
    kill "$pid" 2>/dev/null || true
    awk -v calls="$(paint_calls "$out.1")" '/^summary:/ { if (calls > 0) printf "%.2f", $2 / calls / 1e6 }' "$out.1"
}

declare -a g f
for ((r = 0; r < runs; ++r)); do
    g+=("$(measure game "$game")")
    f+=("$(measure floor "$floor")")
done

# values FIELD COLUMN ROUNDS...: every number of that column of that field over the rounds.
values() {
    local field=$1 column=$2
    shift 2
    printf '%s\n' "$@" | awk -F'|' -v f="$field" -v c="$column" '{ n = split($f, v, " "); if (c == 0) { for (i = 1; i <= n; ++i) print v[i] } else print v[c] }'
}
median_of() { awk -F' / ' '{ print $2 }' <<<"$1"; }
ratio() { awk -v a="$(median_of "$1")" -v b="$(median_of "$2")" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
row() {
    local name=$1 field=$2 column=$3 gv fv
    gv=$(values "$field" "$column" "${g[@]}" | spread)
    fv=$(values "$field" "$column" "${f[@]}" | spread)
    echo "| $name | $gv | $fv | $(ratio "$gv" "$fv") |"
}

echo "| Measure ($runs rounds: min / median / max) | VOLTRIX | Floor | Ratio of medians |"
echo "|---|---|---|---|"
row "Start to the first pixels of the cube and the start dialog (ms, $starts starts a round)" 1 0
row "Peak memory (kB)" 2 1
row "Idle, 10 s: program CPU (% of a core)" 2 2
row "Idle, 10 s: X server CPU (% of a core)" 2 3
row "Idle, 10 s: program wake-ups per second" 2 4
row "Release of a drag to the first pixels of the turn (ms, $turns turns a round)" 3 0
row "Automatic rotation, 10 s: program CPU (% of a core)" 4 1
row "Automatic rotation, 10 s: X server CPU (% of a core)" 4 2
if command -v valgrind >/dev/null && command -v callgrind_control >/dev/null; then
    gi=$(instructions game "$game")
    fi_=$(instructions floor "$floor")
    echo "| Automatic rotation: program instructions a tick (millions, callgrind, once) | $gi | $fi_ | $(awk -v a="$gi" -v b="$fi_" 'BEGIN { printf "%.2f", a / b }') |"
fi
echo
echo "| Benchmark (on the same X server) | Time per call (µs) |"
echo "|---|---|"
# Every time in microseconds, whatever unit the benchmark chose.
in_microseconds() {
    awk -F, 'NR > 1 && $1 ~ /BM_/ {
        gsub(/"/, "", $1)
        t = $3; if ($5 == "ns") t /= 1000; else if ($5 == "ms") t *= 1000
        printf "| %s | %.3f |\n", $1, t }'
}
for b in paint_bench logic_bench storage_bench; do
    timeout 120 "$build/bench/$b" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null | in_microseconds
done
E2E_OK=1
