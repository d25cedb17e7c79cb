// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/GameState.h"
#include "model/Random.h"

#include <gtest/gtest.h>

namespace {

// Every field moved away from its start, through the names the game uses; then a reset gives
// back a fresh start, field by field.
TEST(GameStateTest, ResetGivesTheStateOfAFreshStart) {
    CubieSize = 40;
    CubieGap = 8;
    Difficulty = 3;
    CubeReady = true;
    FirstActivation = false;
    LastMouseX = 12.5;
    LastMouseY = -3;
    MarqueeTicks = 7;
    Cube[2][3][1].Colors[4] = 0x123456;
    UndoCube[1][1][1].Facelet[1] = 9;
    CubeBox.Angles[2] = 45;
    FaceVisible[6] = true;
    PickDown = TFaceletRef{1, 2, 3, 4, 5};
    PickUp = TFaceletRef{3, 3, 3, 6, 54};
    Layers[12].Ring[1].Z = 2;
    LayersBackup[1].FaceRing[12].Face = 1;
    LayerCubies[7][9].X = 3;
    LastMove = 0xFF04;
    TitleText = "VOLTRIX - partie.vx3";
    Random(10);

    ResetGameState();

    EXPECT_EQ(CubieSize, 23);
    EXPECT_EQ(CubieGap, 4);
    EXPECT_EQ(Difficulty, 25);
    EXPECT_FALSE(CubeReady);
    EXPECT_TRUE(FirstActivation);
    EXPECT_EQ(LastMouseX, 0);
    EXPECT_EQ(LastMouseY, 0);
    EXPECT_EQ(MarqueeTicks, 0);
    EXPECT_EQ(Cube, TCubeArray{});
    EXPECT_EQ(UndoCube, TCubeArray{});
    EXPECT_EQ(CubeBox, TCubie{});
    EXPECT_EQ(FaceVisible, (TArray<bool, 0, 6>{}));
    EXPECT_EQ(PickDown, TFaceletRef{});
    EXPECT_EQ(PickUp, TFaceletRef{});
    EXPECT_EQ(Layers, (TArray<TLayer, 1, 12>{}));
    EXPECT_EQ(LayersBackup, (TArray<TLayer, 1, 12>{}));
    EXPECT_EQ(LayerCubies, (TArray<TArray<TFaceletRef, 1, 9>, 1, 12>{}));
    EXPECT_EQ(LastMove, 0);
    EXPECT_EQ(TitleText, "");
    EXPECT_EQ(RandSeed, 0u);
    // Zero is every array's start: a few bytes of the record, read as such.
    EXPECT_EQ(Cube[3][3][3].Colors[6], 0u);
    EXPECT_EQ(Layers[1].Ring[12].Facelet, 0);
}

// The names are the record's fields: a copy of the record keeps the whole state.
TEST(GameStateTest, TheNamesAreTheRecordsFields) {
    ResetGameState();
    Difficulty = 9;
    PickDown.Facelet = 17;
    const TGameState kept = GameState;
    ResetGameState();
    EXPECT_EQ(Difficulty, 25);
    GameState = kept;
    EXPECT_EQ(Difficulty, 9);
    EXPECT_EQ(PickDown.Facelet, 17);
    ResetGameState();
}

} // namespace
