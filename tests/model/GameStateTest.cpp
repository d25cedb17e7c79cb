// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/GameState.h"
#include "model/Random.h"

#include <gtest/gtest.h>

namespace {

// Every field moved away from its start, through the names the game uses; then a reset gives
// back a fresh start, field by field.
TEST(GameStateTest, ResetGivesTheStateOfAFreshStart) {
    GameState.CubieSize = 40;
    GameState.CubieGap = 8;
    GameState.Difficulty = 3;
    GameState.CubeReady = true;
    GameState.FirstActivation = false;
    GameState.LastMouseX = 12.5;
    GameState.LastMouseY = -3;
    GameState.MarqueeTicks = 7;
    GameState.Cube[2][3][1].Colors[4] = 0x123456;
    GameState.UndoCube[1][1][1].Facelet[1] = 9;
    GameState.CubeBox.Angles[2] = 45;
    GameState.FaceVisible[6] = true;
    GameState.PickDown = TFaceletRef{1, 2, 3, 4, 5};
    GameState.PickUp = TFaceletRef{3, 3, 3, 6, 54};
    GameState.Layers[12].Ring[1].Z = 2;
    GameState.LayersBackup[1].FaceRing[12].Face = 1;
    GameState.LayerCubies[7][9].X = 3;
    GameState.LastMove = 0xFF04;
    GameState.TitleText = "VOLTRIX - partie.vx3";
    Random(10);

    ResetGameState();

    EXPECT_EQ(GameState.CubieSize, 23);
    EXPECT_EQ(GameState.CubieGap, 4);
    EXPECT_EQ(GameState.Difficulty, 25);
    EXPECT_FALSE(GameState.CubeReady);
    EXPECT_TRUE(GameState.FirstActivation);
    EXPECT_EQ(GameState.LastMouseX, 0);
    EXPECT_EQ(GameState.LastMouseY, 0);
    EXPECT_EQ(GameState.MarqueeTicks, 0);
    EXPECT_EQ(GameState.Cube, TCubeArray{});
    EXPECT_EQ(GameState.UndoCube, TCubeArray{});
    EXPECT_EQ(GameState.CubeBox, TCubie{});
    EXPECT_EQ(GameState.FaceVisible, (TArray<bool, 0, 6>{}));
    EXPECT_EQ(GameState.PickDown, TFaceletRef{});
    EXPECT_EQ(GameState.PickUp, TFaceletRef{});
    EXPECT_EQ(GameState.Layers, (TArray<TLayer, 1, 12>{}));
    EXPECT_EQ(GameState.LayersBackup, (TArray<TLayer, 1, 12>{}));
    EXPECT_EQ(GameState.LayerCubies, (TArray<TArray<TFaceletRef, 1, 9>, 1, 12>{}));
    EXPECT_EQ(GameState.LastMove, 0);
    EXPECT_EQ(GameState.TitleText, "");
    EXPECT_EQ(GameState.RandSeed, 0u);
    // Zero is every array's start: a few bytes of the record, read as such.
    EXPECT_EQ(GameState.Cube[3][3][3].Colors[6], 0u);
    EXPECT_EQ(GameState.Layers[1].Ring[12].Facelet, 0);
}

// The names are the record's fields: a copy of the record keeps the whole state.
TEST(GameStateTest, TheNamesAreTheRecordsFields) {
    ResetGameState();
    GameState.Difficulty = 9;
    GameState.PickDown.Facelet = 17;
    const TGameState kept = GameState;
    ResetGameState();
    EXPECT_EQ(GameState.Difficulty, 25);
    GameState = kept;
    EXPECT_EQ(GameState.Difficulty, 9);
    EXPECT_EQ(GameState.PickDown.Facelet, 17);
    ResetGameState();
}

} // namespace
