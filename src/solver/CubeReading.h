// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"
#include "solver/CubieCube.h"

namespace solver {

// Why a cube cannot be solved; None when it can.
enum class TCubeFault {
    None,
    SameCentres,   // two centres show one colour
    ColourCount,   // a colour that no centre shows, or one not shown nine times
    WrongPiece,    // a corner or an edge with colours no piece has, or a piece twice
    TwistedCorner, // the corners' turns do not add up
    FlippedEdge,   // the edges' flips do not add up
    OddPermutation // two pieces swapped
};

// The pieces of a cube as the game holds it (its stickers' colours, Cube[z][y][x].Colors[side]),
// each side's colour being that of its centre now. fault tells why it cannot be solved.
TCubieCube ReadCube(const TCubeArray& cube, TCubeFault& fault);

} // namespace solver
