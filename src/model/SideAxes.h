// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <array>

// Where each side (1..6) of the cube lies: across which axis of the cubie indexes (0 x, 1 y,
// 2 z, as Cube[z][y][x] reads them) and at which end of it, -1 at index 1, +1 at index 3.
// Side 1 is z-, 2 z+, 3 y-, 4 x+, 5 y+, 6 x-.
struct TSideAxis {
    int Axis = 0;
    int Sign = 0;
};

// {0, 0} for a number outside 1..6. Inline: the solver's search asks it at every step.
constexpr TSideAxis SideAxisOf(int side) {
    constexpr TSideAxis axes[7] = {{0, 0}, {2, -1}, {2, 1}, {1, -1}, {0, 1}, {1, 1}, {0, -1}};
    return side >= 1 && side <= 6 ? axes[side] : TSideAxis{};
}

// The side at the sign (-1 or 1) end of an axis; 0 for any other sign.
constexpr int SideToward(int axis, int sign) {
    for (int side = 1; side <= 6; ++side)
        if (SideAxisOf(side).Axis == axis && SideAxisOf(side).Sign == sign)
            return side;
    return 0;
}

// The side across the cube from a side; 0 outside 1..6.
constexpr int OppositeSide(int side) {
    const TSideAxis a = SideAxisOf(side);
    return SideToward(a.Axis, -a.Sign);
}

// The cubie index (1 or 3) of a side's outer layer along its axis.
constexpr int SideIndex(int side) {
    return SideAxisOf(side).Sign > 0 ? 3 : 1;
}

// The two axes a side's stickers lie across, the lower first.
void AxesAcross(int side, int& a, int& b);

// Cubie indexes in the order x, y, z, each 1..3.
using TCubieIndexes = std::array<int, 3>;

// The indexes of a sticker's cubie.
TCubieIndexes CubieIndexesOf(const TFaceletRef& sticker);

// Whether a sticker's cubie lies in the outer layer of a side.
bool InSideLayer(const TFaceletRef& sticker, int side);

// The indexes of the cubie in the middle of a side.
TCubieIndexes SideMiddle(int side);

// The colour of the middle sticker of a side (1..6) of cube.
TColor MiddleColour(const TCubeArray& cube, int side);
