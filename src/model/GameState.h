// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <string>

// The game state: process-wide globals alive for the whole run.

inline constexpr TColor GreyColor = 0x808080;
inline constexpr TColor WhiteColor = 0xFFFFFF;
inline constexpr TColor BlackColor = 0x000000;

extern Byte CubieSize;  // half the edge of a cubie, in pixels
extern Byte CubieGap;   // spacing term between cubies (CubieSize / 5)
extern Byte Difficulty; // number of random turns of a new game
extern const TArray<TColor, 1, 6> FaceColors;
extern const TColor BackColor;
extern bool CubeReady;       // the main window has built the cube
extern bool FirstActivation; // the start dialog has not been shown yet
extern Extended LastMouseX;
extern Extended LastMouseY;
extern Byte MarqueeTicks;

extern TCubeArray Cube;
extern TCubeArray UndoCube;
extern TCubie CubeBox; // its Angles are the view angles
extern TArray<bool, 0, 6> FaceVisible;
extern TFaceletRef PickDown;
extern TFaceletRef PickUp;
extern TArray<TLayer, 1, 12> Layers;
extern TArray<TLayer, 1, 12> LayersBackup;
extern TArray<TArray<TFaceletRef, 1, 9>, 1, 12> LayerCubies;
extern TMove LastMove;
extern std::string TitleText; // UTF-8

// Puts every global back to its value at program start (for tests).
void ResetGameState();
