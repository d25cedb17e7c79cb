// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Saving and loading one cube record: to and from the bytes, and through the file.
#include "model/Construction.h"
#include "model/GameState.h"
#include "storage/CubeFile.h"
#include "storage/SavedCube.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

// Saving and loading share this one fixed path, so two runs at the same time would overwrite each
// other's file.
std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / "voltrix-bench.vx3").string();
}

void BM_EncodeRecord(benchmark::State& state) {
    BuildCube();
    // Built once before the loop, so that the timing covers only the encoding into the same reused
    // buffer.
    const TSavedCube record{GameState.Cube, GameState.CubeBox, GameState.Difficulty};
    TSavedCubeBytes image{};
    for (auto _ : state) {
        WriteSavedCube(record, image);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_EncodeRecord);

// Including the flush to disk and the rename that keep an old file safe.
void BM_SaveRecord(benchmark::State& state) {
    BuildCube();
    const TSavedCube record{GameState.Cube, GameState.CubeBox, GameState.Difficulty};
    TSavedCubeBytes image{};
    const TCubeFile file;
    const std::string path = BenchFile();
    for (auto _ : state) {
        // The encoding is timed together with the write, so this figure covers the whole way from
        // record to file.
        WriteSavedCube(record, image);
        // A true result counts as failure, here and in ReadRecord below; it marks the benchmark as
        // failed and ends its loop.
        if (file.WriteRecord(path, image.data(), image.size()))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state) {
    BuildCube();
    TSavedCubeBytes image{};
    WriteSavedCube(TSavedCube{GameState.Cube, GameState.CubeBox, GameState.Difficulty}, image);
    const TCubeFile file;
    const std::string path = BenchFile();
    // Writes its own file before the timed loop, so loading does not depend on the save benchmark
    // having run first.
    file.WriteRecord(path, image.data(), image.size());
    TSavedCube record;
    for (auto _ : state) {
        if (file.ReadRecord(path, image.data(), image.size()))
            state.SkipWithError("load failed");
        ReadSavedCube(image, record);
        // The check is part of each timed load, and using its result keeps the compiler from
        // dropping it.
        benchmark::DoNotOptimize(CheckSavedCube(record));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
