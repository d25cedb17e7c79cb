// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/GameState.h"

#include "model/Random.h"

Byte CubieSize = 23;
Byte CubieGap = 4;
Byte Difficulty = 25;
const TArray<TColor, 1, 6> FaceColors = {
    {0xFFFF00, 0xF0FBFF, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFF0000}};
const TColor BackColor = WhiteColor;
bool CubeReady = false;
bool FirstActivation = true;
Extended LastMouseX = 0;
Extended LastMouseY = 0;
Byte MarqueeTicks = 0;

TCubeArray Cube;
TCubeArray UndoCube;
TCubie CubeBox;
TArray<bool, 0, 6> FaceVisible;
TFaceletRef PickDown;
TFaceletRef PickUp;
TArray<TLayer, 1, 12> Layers;
TArray<TLayer, 1, 12> LayersBackup;
TArray<TArray<TFaceletRef, 1, 9>, 1, 12> LayerCubies;
TMove LastMove = 0;
std::string TitleText;

namespace {

template <typename T>
void Clear(T& value) {
    static const T zero{};
    value = zero;
}

} // namespace

void ResetGameState() {
    CubieSize = 23;
    CubieGap = 4;
    Difficulty = 25;
    CubeReady = false;
    FirstActivation = true;
    LastMouseX = 0;
    LastMouseY = 0;
    MarqueeTicks = 0;
    Clear(Cube);
    Clear(UndoCube);
    Clear(CubeBox);
    Clear(FaceVisible);
    Clear(PickDown);
    Clear(PickUp);
    Clear(Layers);
    Clear(LayersBackup);
    Clear(LayerCubies);
    LastMove = 0;
    TitleText.clear();
    RandSeed = 0;
}
