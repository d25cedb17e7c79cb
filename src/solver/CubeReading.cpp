// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "solver/CubeReading.h"

#include "model/SideAxes.h"

namespace solver {

namespace {

// Turns the game's sticker colours into the solver's pieces and says whether they form a solvable
// cube. Colours are first mapped to sides through the centres, then counted, then matched to
// pieces, and last the orientation sums and permutation parities are tested. Each stage relies on
// the one before, so the first fault found ends the reading or is the one reported.
TColor StickerColour(const TCubeArray& cube, int x, int y, int z, int side) {
    return cube[z + 2][y + 2][x + 2].Colors[side];
}

// Whether a sticker lies on that side of that place.
bool LabelPlace(int x, int y, int z, int side) {
    const TSideAxis a = SideAxisOf(side);
    const int at[3] = {x, y, z};
    // The product is 1 just when the coordinate on the side's axis points the side's way: for a
    // side with Sign -1 the place must have -1 there.
    return at[a.Axis] * a.Sign == 1;
}

} // namespace

TCubieCube ReadCube(const TCubeArray& cube, TCubeFault& fault) {
    fault = TCubeFault::None;
    TCubieCube c = SolvedCubie();
    TColor centre[7] = {};
    for (int s = 1; s <= 6; ++s) {
        centre[s] = MiddleColour(cube, s);
        for (int t = 1; t < s; ++t)
            if (centre[t] == centre[s]) {
                fault = TCubeFault::SameCentres;
                return c;
            }
    }
    auto sideOf = [&](TColor colour) {
        for (int s = 1; s <= 6; ++s)
            if (centre[s] == colour)
                return s;
        // Colours that no centre shows are gathered in count[0], which must stay empty.
        return 0;
    };

    int count[7] = {};
    for (int z = -1; z <= 1; ++z)
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                for (int s = 1; s <= 6; ++s)
                    if (LabelPlace(x, y, z, s))
                        ++count[sideOf(StickerColour(cube, x, y, z, s))];
    for (int s = 0; s <= 6; ++s)
        if (count[s] != (s == 0 ? 0 : 9)) {
            fault = TCubeFault::ColourCount;
            return c;
        }
    // On failure c is only partly filled, so callers must look at fault before using it.
    if (!FromLabels(c, [&](int x, int y, int z, int side) {
            return sideOf(StickerColour(cube, x, y, z, side));
        })) {
        fault = TCubeFault::WrongPiece;
        return c;
    }

    int twist = 0, flip = 0;
    for (std::uint8_t o : c.co)
        twist += o;
    for (std::uint8_t o : c.eo)
        flip += o;
    // Turning a side keeps the corner twists a multiple of 3 and the edge flips even, and its
    // quarter turn is an odd permutation of corners and of edges alike, so the two parities must
    // agree.
    if (twist % 3 != 0)
        fault = TCubeFault::TwistedCorner;
    else if (flip % 2 != 0)
        fault = TCubeFault::FlippedEdge;
    else if (OddPermutation(c.cp.data(), CornerCount) != OddPermutation(c.ep.data(), EdgeCount))
        fault = TCubeFault::OddPermutation;
    return c;
}

} // namespace solver
