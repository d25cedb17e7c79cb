// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Writes the saved cube of a new game with one layer turned (press 41, release 53).
// Usage: make_saved_cube FILE
#include "model/GameState.h"
#include "model/Turns.h"
#include "render/StartUp.h"
#include "storage/CubeFile.h"
#include "storage/SavedCube.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_saved_cube FILE\n");
        return 2;
    }
    StartFreshCube();
    ApplyMove(ResolveMove(53, 41));
    TSavedCubeBytes image{};
    WriteSavedCube(TSavedCube{GameState.Cube, GameState.CubeBox, GameState.Difficulty}, image);
    if (const TStorageError error = TCubeFile().WriteRecord(argv[1], image.data(), image.size())) {
        std::fprintf(stderr, "make_saved_cube: input/output error %d\n", error.Number);
        return 1;
    }
    return 0;
}
