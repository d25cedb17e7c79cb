// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <cstdint>
#include <string>

extern const TArray<TColor, 1, 6> FaceColors;
extern const TColor BackColor;

// The game state, declared once: one record alive for the whole run, each field at its value
// at program start. Its fields are read and written as GameState.X; the other layers change
// them through model's routines (model/StateDoors.h for storage and render).
struct TGameState {
    Byte CubieSize = 23;         // half the edge of a cubie, in pixels
    Byte CubieGap = 4;           // spacing term between cubies (CubieSize / 5)
    Byte Difficulty = 25;        // number of random turns of a new game
    bool CubeReady = false;      // the main window has built the cube
    bool FirstActivation = true; // the start dialog has not been shown yet
    Extended LastMouseX = 0;
    Extended LastMouseY = 0;
    Byte MarqueeTicks = 0;

    TCubeArray Cube{};
    TCubeArray UndoCube{};
    TCubie CubeBox{}; // its Angles are the view angles
    TArray<bool, 0, 6> FaceVisible{};
    TFaceletRef PickDown{};
    TFaceletRef PickUp{};
    TArray<TLayer, 1, 12> Layers{};
    TArray<TLayer, 1, 12> LayersBackup{};
    TArray<TArray<TFaceletRef, 1, 9>, 1, 12> LayerCubies{};
    TMove LastMove = 0;
    std::string TitleText;      // UTF-8
    std::uint32_t RandSeed = 0; // the random generator's (model/Random.h)
};

extern TGameState GameState;

// Puts the whole state back to its value at program start (for tests).
void ResetGameState();
