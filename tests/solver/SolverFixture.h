// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "../reference/ReferenceCube.h"

#include "solver/Solver.h"
#include "solver/SolverTables.h"

#include <gtest/gtest.h>

#include <memory>

// The solver's tables, built once for the whole test binary.
inline const solver::TSolverTables& Tables() {
    static const std::unique_ptr<const solver::TSolverTables> tables =
        std::make_unique<const solver::TSolverTables>();
    return *tables;
}

// The game's records of a reference cube (colours on each sticker place).
inline TCubeArray RecordsOf(const reference::Cube& cube) {
    TCubie box;
    return reference::Records(cube, 23, box);
}

// Whether every side of the reference cube shows one colour.
inline bool OneColourPerSide(const reference::Cube& cube) {
    TColor first[7] = {};
    bool seen[7] = {};
    for (int n = 1; n <= cube.Count(); ++n) {
        const reference::Sticker& s = cube[n];
        if (!seen[s.side]) {
            seen[s.side] = true;
            first[s.side] = s.colour;
        } else if (first[s.side] != s.colour) {
            return false;
        }
    }
    return true;
}

// The solution's turns made on the reference cube.
inline void Play(reference::Cube& cube, const std::vector<solver::TSideTurn>& turns) {
    for (const solver::TSideTurn& t : turns)
        cube.TurnSide(t.Side, t.Clockwise);
}
