// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/SideAxes.h"

// Translates sides into cubie indexes held in x, y, z order. AxesAcross gives the two remaining
// axes in ascending order: axis 1 gives 0 and 2.
void AxesAcross(int side, int& a, int& b) {
    const int axis = SideAxisOf(side).Axis;
    a = axis == 0 ? 1 : 0;
    b = axis == 2 ? 1 : 2;
}

TCubieIndexes CubieIndexesOf(const TFaceletRef& sticker) {
    return {sticker.X, sticker.Y, sticker.Z};
}

bool InSideLayer(const TFaceletRef& sticker, int side) {
    const TSideAxis a = SideAxisOf(side);
    return a.Sign != 0 && CubieIndexesOf(sticker)[a.Axis] == SideIndex(side);
}

// Starts at the central cubie and moves along the side's axis; a side with Sign 0 stays at (2, 2,
// 2).
TCubieIndexes SideMiddle(int side) {
    TCubieIndexes at{2, 2, 2};
    const TSideAxis a = SideAxisOf(side);
    if (a.Sign != 0)
        at[a.Axis] = SideIndex(side);
    return at;
}

TColor MiddleColour(const TCubeArray& cube, int side) {
    const TCubieIndexes m = SideMiddle(side);
    // The cube is indexed z, y, x, so the indexes go in reversed.
    return cube[m[2]][m[1]][m[0]].Colors[side];
}
