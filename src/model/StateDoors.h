// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// The doors through which the layers under the forms change the game state: storage hands in
// a loaded game, render the faces its view shows. Each writes the fields it names, nothing
// else; the forms change the rest through the model's own routines.

// What a saved game holds of the state: the cube, its box (with the view angles) and the
// difficulty.
struct TSavedCube {
    TCubeArray Cube;
    TCubie CubeBox;
    Byte Difficulty = 0;
};

// Cube, CubeBox and Difficulty take the record's values.
void TakeSavedCube(const TSavedCube& record);

// FaceVisible takes the faces that face the viewer.
void TakeVisibleFaces(const TArray<bool, 0, 6>& visible);
