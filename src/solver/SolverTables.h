// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "solver/CubieCube.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

// The moves of the second phase: any turn of sides 1 and 2, half turns of the others.
inline constexpr int Phase2MoveCount = 10;
inline constexpr int Phase2Moves[Phase2MoveCount] = {0, 1, 2, 3, 4, 5, 7, 10, 13, 16};

// The move tables of each coordinate and the pruning tables (the fewest quarter turns that
// solve a pair of coordinates), built once and then only read, from any thread.
struct TSolverTables {
    TSolverTables();

    std::vector<std::uint16_t> TwistMove;    // [twist * 18 + move]
    std::vector<std::uint16_t> FlipMove;     // [flip * 18 + move]
    std::vector<std::uint16_t> SliceMove;    // [sorted slice * 18 + move]
    std::vector<std::uint16_t> CornerMove;   // [corner perm * 10 + phase-2 move index]
    std::vector<std::uint16_t> EdgeMove;     // [edge perm * 10 + phase-2 move index]
    std::vector<std::uint8_t> SlicePermMove; // [slice perm * 10 + phase-2 move index]
    // The first phase's costs (at most 15) two to a byte, to keep more of them in the caches:
    // read with Nibble.
    std::vector<std::uint8_t> TwistSliceCost;  // [twist * 495 + slice]
    std::vector<std::uint8_t> FlipSliceCost;   // [flip * 495 + slice]
    std::vector<std::uint8_t> TwistFlipCost;   // [twist * 2048 + flip]
    std::vector<std::uint8_t> CornerSliceCost; // [corner perm * 24 + slice perm]
    std::vector<std::uint8_t> EdgeSliceCost;   // [edge perm * 24 + slice perm]

    // The bytes all tables hold.
    std::size_t Bytes() const;
};

// Entry i of a table of two entries to a byte.
inline int Nibble(const std::vector<std::uint8_t>& table, std::size_t i) {
    return table[i >> 1] >> (4 * (i & 1)) & 0xF;
}

} // namespace solver
