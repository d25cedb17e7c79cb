// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// What a game's history costs: the heap it holds after 100 000 turns against a fresh one
// (must stay under 1 MB more), and the time of a turn recorded and of a step through it.
#include "model/GameTally.h"
#include "model/History.h"

#include "HeapCounter.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int Turns = 100000;
constexpr long long Allowed = 1 << 20;

// One game's record as the main window holds it: the history, the count and the time.
struct GameRecord {
    THistory history;
    TGameTally tally{[] { return std::int64_t{0}; }};
};

std::vector<TMove> RandomTurns(int count) {
    std::mt19937 random(37);
    std::vector<TMove> moves;
    moves.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        moves.push_back(MakeMove(static_cast<Byte>(1 + random() % 11), random() % 2 ? 1 : 255));
    return moves;
}

void BM_HistoryMemory(benchmark::State& state) {
    const std::vector<TMove> moves = RandomTurns(Turns);
    long long extra = 0;
    for (auto _ : state) {
        const long long before = HeapBytes();
        auto* fresh = new GameRecord;
        const long long freshBytes = HeapBytes() - before;
        for (TMove m : moves) {
            fresh->history.Record(m);
            fresh->tally.Count(TStepKind::Turn);
        }
        extra = HeapBytes() - before - freshBytes;
        benchmark::DoNotOptimize(fresh->history.Size());
        delete fresh;
    }
    state.counters["extra_bytes"] = static_cast<double>(extra);
    state.counters["bytes_per_turn"] = static_cast<double>(extra) / Turns;
    if (extra > Allowed)
        state.SkipWithError("a history of 100 000 turns holds more than 1 MB");
}
BENCHMARK(BM_HistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RecordTurn(benchmark::State& state) {
    const std::vector<TMove> moves = RandomTurns(Turns);
    THistory history;
    std::size_t i = 0;
    for (auto _ : state) {
        history.Record(moves[i]);
        if (++i == moves.size()) {
            i = 0;
            history.Clear();
        }
    }
}
BENCHMARK(BM_RecordTurn);

// One undo and one redo at the end of a long game.
void BM_UndoRedoStep(benchmark::State& state) {
    THistory history;
    for (TMove m : RandomTurns(Turns))
        history.Record(m);
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.UndoMove());
        history.StepBack();
        benchmark::DoNotOptimize(history.RedoMove());
        history.StepForward();
    }
}
BENCHMARK(BM_UndoRedoStep);

} // namespace

BENCHMARK_MAIN();
