// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/SideLetters.h"

// The sides (1..6) as the player sees the cube now, from the box's view angles: the front
// faces the viewer most (of two alike, the left one); up is the one of its four neighbours
// that faces most upward on screen, right the one of the two left that faces most to the
// right (of two alike, the one toward the viewer); back, down and left lie opposite.
struct TViewSides {
    int Front = 0, Back = 0, Up = 0, Down = 0, Left = 0, Right = 0;

    // The side at a place.
    int SideAt(TSeenSide seen) const;
    // The place of a side (1..6); Right for a number that is no side here.
    TSeenSide SeenAs(int side) const;
};

TViewSides ViewSides();

// The letter (F, B, U, D, L, R) that names a side as the player sees the cube now.
char ViewLetter(int side);
