// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/StateDoors.h"

#include "model/GameState.h"

// Copies a loaded game or the view's face visibility into the shared GameState; LastMove and
// Layers keep their earlier values.
void TakeSavedCube(const TSavedCube& record) {
    GameState.Cube = record.Cube;
    GameState.CubeBox = record.CubeBox;
    GameState.Difficulty = record.Difficulty;
}

void TakeVisibleFaces(const TArray<bool, 0, 6>& visible) {
    GameState.FaceVisible = visible;
}
