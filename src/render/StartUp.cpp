// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/StartUp.h"

#include "model/Construction.h"
#include "model/GameState.h"
#include "model/LayerTables.h"
#include "render/Visibility.h"

// Runs the building steps and sets CubeReady last, since painting does nothing before that; a
// fresh start resets the globals first.
void StartUpCube() {
    BuildCube();
    ProjectCubeBox();
    BuildLayers();
    GameState.CubeReady = true;
}

void StartFreshCube() {
    ResetGameState();
    StartUpCube();
}
