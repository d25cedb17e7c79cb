// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/GameState.h"

#include "model/Random.h"

const TArray<TColor, 1, 6> FaceColors = {
    {0xFFFF00, 0xF0FBFF, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFF0000}};
const TColor BackColor = WhiteColor;

TGameState GameState;

Byte& CubieSize = GameState.CubieSize;
Byte& CubieGap = GameState.CubieGap;
Byte& Difficulty = GameState.Difficulty;
bool& CubeReady = GameState.CubeReady;
bool& FirstActivation = GameState.FirstActivation;
Extended& LastMouseX = GameState.LastMouseX;
Extended& LastMouseY = GameState.LastMouseY;
Byte& MarqueeTicks = GameState.MarqueeTicks;

TCubeArray& Cube = GameState.Cube;
TCubeArray& UndoCube = GameState.UndoCube;
TCubie& CubeBox = GameState.CubeBox;
TArray<bool, 0, 6>& FaceVisible = GameState.FaceVisible;
TFaceletRef& PickDown = GameState.PickDown;
TFaceletRef& PickUp = GameState.PickUp;
TArray<TLayer, 1, 12>& Layers = GameState.Layers;
TArray<TLayer, 1, 12>& LayersBackup = GameState.LayersBackup;
TArray<TArray<TFaceletRef, 1, 9>, 1, 12>& LayerCubies = GameState.LayerCubies;
TMove& LastMove = GameState.LastMove;
std::string& TitleText = GameState.TitleText;
std::uint32_t& RandSeed = GameState.RandSeed;

void ResetGameState() {
    GameState = TGameState{};
}
