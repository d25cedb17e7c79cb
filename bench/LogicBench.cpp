// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// One player turn (with its table restore), one solved test and one hit test.
#include "model/GameState.h"
#include "model/Solved.h"
#include "model/Turns.h"
#include "render/NullCanvas.h"
#include "render/Painting.h"
#include "render/Picking.h"
#include "render/StartUp.h"

#include <benchmark/benchmark.h>

namespace {

void ReadyCube() {
    StartFreshCube();
    TNullCanvas canvas;
    PaintCube(canvas, 482, 453);
}

void BM_PlayerTurn(benchmark::State& state) {
    ReadyCube();
    const TFaceletRef press{3, 1, 3, 4, 41};
    const TFaceletRef release{3, 3, 3, 4, 53};
    for (auto _ : state)
        benchmark::DoNotOptimize(DoMove(release, press, 0));
}
BENCHMARK(BM_PlayerTurn);

void BM_IsSolved(benchmark::State& state) {
    ReadyCube();
    for (auto _ : state)
        benchmark::DoNotOptimize(IsSolved());
}
BENCHMARK(BM_IsSolved);

// A point on the last sticker in scan order: the whole scan runs.
void BM_HitTest(benchmark::State& state) {
    ReadyCube();
    const TRect& r = GameState.Cube[3][3][3].FaceRects[5];
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(HitTest(x, y));
}
BENCHMARK(BM_HitTest);

void BM_HitTestMiss(benchmark::State& state) {
    ReadyCube();
    for (auto _ : state)
        benchmark::DoNotOptimize(HitTest(1, 1));
}
BENCHMARK(BM_HitTestMiss);

} // namespace

BENCHMARK_MAIN();
