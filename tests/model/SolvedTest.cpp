// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "StickerGeometry.h"

#include "model/Construction.h"
#include "model/GameState.h"
#include "model/LayerTables.h"
#include "model/Solved.h"
#include "model/Turns.h"

#include <gtest/gtest.h>

namespace {

// Checks IsSolved on a fresh cube, after turns and after direct changes to sticker colours. Each
// test starts from a newly built cube, and the tests that alter it in a loop put it back before
// the next step, so each step is judged alone.
class SolvedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        BuildCube();
        BuildLayers();
    }
};

TEST_F(SolvedTest, AFreshCubeIsSolved) {
    EXPECT_TRUE(IsSolved());
    for (int f = 1; f <= 6; ++f)
        EXPECT_EQ(FaceColorOf(f), FaceColors[f]);
}

TEST_F(SolvedTest, AnyTurnUnsolvesAndItsInverseSolvesAgain) {
    for (int layer = 1; layer <= 12; ++layer) {
        // Directions 255 and 1 undo each other, so each layer starts from a solved cube.
        DoMove({}, {}, MakeMove(Byte(layer), 255));
        EXPECT_FALSE(IsSolved()) << "layer " << layer;
        DoMove({}, {}, MakeMove(Byte(layer), 1));
        EXPECT_TRUE(IsSolved()) << "layer " << layer;
    }
}

// Whichever sticker differs, the reference sticker and the centres included.
TEST_F(SolvedTest, OneStickerOfAnotherColorIsNotSolved) {
    for (const StickerPlace& s : AllStickers()) {
        TColor& colour = GameState.Cube[s.z][s.y][s.x].Colors[s.face];
        const TColor kept = colour;
        // The test needs a colour that none of the six sides has.
        colour = 0x010203;
        EXPECT_FALSE(IsSolved()) << "sticker " << s.number;
        colour = kept;
    }
    EXPECT_TRUE(IsSolved());
}

TEST_F(SolvedTest, SidesMayShareAColorAndInnerFacesDoNotCount) {
    for (const StickerPlace& s : AllStickers())
        if (s.face == 2)
            GameState.Cube[s.z][s.y][s.x].Colors[2] = FaceColors[1];
    // The core cubie has no outer face, so its colour must not affect the result.
    GameState.Cube[2][2][2].Colors[3] = 0x123456;
    EXPECT_TRUE(IsSolved());
}

} // namespace
