// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"
#include "solver/CubeReading.h"
#include "solver/SolverTables.h"

#include <cstdint>
#include <vector>

namespace solver {

// A quarter turn of a side's outer layer (side 1..6), clockwise as seen facing the side or
// back: the turn SideTurn(Side, Clockwise) makes in the game.
struct TSideTurn {
    int Side = 0;
    bool Clockwise = true;
    bool operator==(const TSideTurn&) const = default;
};

struct TSolution {
    TCubeFault Fault = TCubeFault::None;
    std::vector<TSideTurn> Turns; // a half turn as two quarter turns
};

// How long the search goes on for a shorter solution once it has one.
struct TSearchLimits {
    std::int64_t Nodes = 100000; // positions looked at, both phases together
    int GoodEnough = 0;          // stop at once at this many quarter turns or fewer
};

// The quarter turns of the outer sides that solve the cube as the game holds it, relative to
// its centres as they are now; none for a solved cube; the fault for one that cannot be solved.
TSolution SolveCube(const TCubeArray& cube, const TSolverTables& tables,
                    const TSearchLimits& limits = {});
// The same from the pieces.
TSolution SolveCubie(const TCubieCube& cube, const TSolverTables& tables,
                     const TSearchLimits& limits = {});

} // namespace solver
