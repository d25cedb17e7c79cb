// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/SolveCommand.h"

#include "model/GameState.h"
#include "render/ViewSides.h"
#include "solver/Solver.h"
#include "storage/CubeFile.h"
#include "storage/SavedCube.h"
#include "ui/texts/AnnouncedTexts.h"
#include "ui/texts/ConsoleTexts.h"
#include "ui/texts/ShownTexts.h"

#include <cstdio>

// Reads the saved cube into a buffer, applies it to the shared GameState, then solves
// GameState.Cube and prints one line for each turn. Each failure returns 1 before the first move
// is printed, so standard output holds either the whole solution or nothing.
int RunSolveCommand(const std::string& path) {
    TSavedCubeBytes image{};
    const TStorageError error = TCubeFile().ReadRecord(path, image.data(), image.size());
    // The saved cube is applied only after a good read, so an unfilled buffer never reaches
    // GameState; refused holds the first step's error.
    if (const TStorageError refused = error ? error : ApplySavedCube(image)) {
        std::fprintf(stderr, "%s\n", StorageErrorText(refused).toStdString().c_str());
        return 1;
    }
    const solver::TSolverTables tables;
    const solver::TSolution solution = solver::SolveCube(GameState.Cube, tables);
    if (solution.Fault != solver::TCubeFault::None) {
        std::fprintf(stderr, "%s\n",
                     UnsolvableText(static_cast<int>(solution.Fault)).toStdString().c_str());
        return 1;
    }
    // The view stays as the file holds it: every letter names its side as seen there.
    for (const solver::TSideTurn& t : solution.Turns)
        std::printf("%s\n", SolveLine(ViewLetter(t.Side), t.Clockwise).c_str());
    return 0;
}
