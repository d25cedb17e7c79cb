// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/GameState.h"

#include "model/Random.h"

// Defines the shared game record and colours; a reset assigns a new record, so the random seed
// restarts too.
const TArray<TColor, 1, 6> FaceColors = {
    {0xFFFF00, 0xF0FBFF, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFF0000}};
const TColor BackColor = WhiteColor;

TGameState GameState;

void ResetGameState() {
    GameState = TGameState{};
}
