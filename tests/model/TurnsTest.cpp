// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "StickerGeometry.h"

#include "../reference/ReferenceCube.h"

#include "model/Construction.h"
#include "model/GameState.h"
#include "model/LayerTables.h"
#include "model/Turns.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

class TurnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        BuildCube();
        BuildLayers();
        NumberColors();
    }

    static TFaceletRef Pick(int number) {
        for (const StickerPlace& s : AllStickers())
            if (s.number == number)
                return TFaceletRef{Byte(s.z), Byte(s.y), Byte(s.x), Byte(s.face), Byte(number)};
        return {};
    }

    // The number of the sticker now at each place, by the number of the place.
    static std::map<int, int> NumberAt() {
        std::map<int, int> at;
        for (const StickerPlace& s : AllStickers())
            at[s.number] = static_cast<int>(GameState.Cube[s.z][s.y][s.x].Colors[s.face]);
        return at;
    }

    // Checks that the colour once on a is now on b for every arrow a -> b, others unchanged.
    static void ExpectArrows(const std::map<int, int>& arrows) {
        const std::map<int, int> now = NumberAt();
        for (int place = 1; place <= 54; ++place) {
            int expected = place;
            for (const auto& [from, to] : arrows)
                if (to == place)
                    expected = from;
            EXPECT_EQ(now.at(place), expected) << "sticker " << place;
        }
    }
};

TEST_F(TurnsTest, DragFrom41To53TurnsLayer4Forward) {
    EXPECT_EQ(ResolveMove(53, 41), 0xFF04);
    EXPECT_TRUE(DoMove(Pick(53), Pick(41), 0));
    EXPECT_EQ(GameState.LastMove, 0xFF04);
    ExpectArrows({{41, 54}, {46, 51}, {53, 48}, {54, 49}, {51, 43}, {48, 36}, {49, 35}, {43, 38},
                  {36, 40}, {35, 41}, {38, 46}, {40, 53}, // ring
                  {39, 52}, {45, 50}, {52, 47}, {50, 42}, {47, 34}, {42, 37}, {34, 39}, {37, 45}});
    EXPECT_EQ(GameState.Layers, GameState.LayersBackup);
}

// Every pair of two stickers, pressed then released, on a cube already turned: the game turns
// what the tests' own cube turns by the rule a player reads, and refuses the same pairs. (A
// release on the pressed sticker never comes here: the window drops it.)
TEST_F(TurnsTest, EveryPairTurnsAsThePlayerRuleSays) {
    const int before[][2] = {{3, 1}, {7, 255}, {11, 1}};
    int turns = 0;
    for (int press = 1; press <= 54; ++press)
        for (int release = 1; release <= 54; ++release) {
            if (release == press)
                continue;
            ResetGameState();
            BuildCube();
            BuildLayers();
            reference::Cube expected;
            for (const auto& [layer, direction] : before) {
                DoMove({}, {}, MakeMove(Byte(layer), Byte(direction)));
                expected.Turn(layer, direction);
            }
            const bool turned = DoMove(Pick(release), Pick(press), 0);
            EXPECT_EQ(turned, expected.Drag(press, release)) << press << " to " << release;
            EXPECT_EQ(reference::FirstDifference(expected, GameState.Cube), 0)
                << press << " to " << release;
            turns += turned;
        }
    EXPECT_EQ(turns,
              6 * 9 * 4); // from each sticker of a side, the four others of its row and column
}

TEST_F(TurnsTest, MiddleLayerMoveTurnsTheRingOnly) {
    EXPECT_TRUE(DoMove(TFaceletRef{}, TFaceletRef{}, 0x0105));
    EXPECT_EQ(GameState.LastMove, 0x0105);
    ExpectArrows({{26, 22},
                  {28, 24},
                  {32, 25},
                  {33, 26},
                  {31, 28},
                  {29, 32},
                  {30, 33},
                  {27, 31},
                  {23, 29},
                  {22, 30},
                  {24, 27},
                  {25, 23}});
}

TEST_F(TurnsTest, ReverseDragUndoesTheTurn) {
    const TCubeArray start = GameState.Cube;
    ASSERT_TRUE(DoMove(Pick(53), Pick(41), 0));
    EXPECT_EQ(ResolveMove(41, 53), 0x0104);
    ASSERT_TRUE(DoMove(Pick(41), Pick(53), 0));
    EXPECT_EQ(GameState.LastMove, 0x0104);
    EXPECT_EQ(GameState.Cube, start);
}

TEST_F(TurnsTest, StickersInNeitherRowNorColumnTurnNothing) {
    GameState.LastMove = 0x0107;
    const TCubeArray start = GameState.Cube;
    EXPECT_EQ(ResolveMove(32, 41), 0);
    EXPECT_FALSE(DoMove(Pick(32), Pick(41), 0));
    EXPECT_EQ(GameState.LastMove, 0); // the no-move is still recorded
    EXPECT_EQ(GameState.Cube, start);
    EXPECT_EQ(GameState.Layers, GameState.LayersBackup);
}

TEST_F(TurnsTest, StickersOnTwoSidesTouchNothing) {
    GameState.LastMove = 0x0107;
    const TCubeArray start = GameState.Cube;
    EXPECT_FALSE(DoMove(Pick(53), Pick(44), 0));
    EXPECT_EQ(GameState.LastMove, 0x0107);
    EXPECT_EQ(GameState.Cube, start);
}

// A given move turns whatever the picks hold, and they are not read.
TEST_F(TurnsTest, AGivenMoveIgnoresThePicks) {
    const TFaceletRef nonsense{9, 9, 9, 9, 9};
    EXPECT_TRUE(DoMove(nonsense, TFaceletRef{}, MakeMove(7, 1)));
    EXPECT_EQ(GameState.LastMove, MakeMove(7, 1));
}

TEST_F(TurnsTest, PicksOutsideTheCubeTurnNothing) {
    const TCubeArray start = GameState.Cube;
    EXPECT_FALSE(DoMove(TFaceletRef{0, 0, 0, 4, 0}, TFaceletRef{0, 0, 0, 4, 0}, 0));
    EXPECT_FALSE(DoMove(TFaceletRef{4, 1, 1, 4, 0}, Pick(41), 0));
    EXPECT_EQ(GameState.Cube, start);
}

TEST_F(TurnsTest, LayerZeroIsNoTurn) {
    GameState.LastMove = 0x0101;
    EXPECT_FALSE(ApplyMove(0));
    EXPECT_EQ(GameState.LastMove, 0);
}

// Cube index and axis of each layer's slice; the axis of space it turns about.
struct SliceOf {
    int axis;  // 0 = x, 1 = y, 2 = z
    int index; // cube index along it
};
const SliceOf Slices[13] = {{},     {0, 1}, {0, 2}, {0, 3}, {2, 3}, {2, 2}, {2, 1},
                            {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};

// A quarter turn of a place about an axis: +1 carries the next axis toward the one after.
std::array<int, 3> QuarterTurn(std::array<int, 3> p, int axis, int sign) {
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    std::array<int, 3> q = p;
    q[a] = -sign * p[b];
    q[b] = sign * p[a];
    return q;
}

class EveryTurnTest : public TurnsTest,
                      public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Each turn carries the colours of its slice rigidly a quarter of the way around and leaves
// the rest of the cube alone; the two directions turn opposite ways.
TEST_P(EveryTurnTest, IsARigidQuarterTurnOfOneSlice) {
    const auto [layer, direction] = GetParam();
    const auto before = ColorsByPlace();
    ASSERT_TRUE(DoMove({}, {}, MakeMove(Byte(layer), Byte(direction))));
    const auto after = ColorsByPlace();

    const SliceOf slice = Slices[layer];
    auto inSlice = [&](const std::array<int, 3>& p) {
        // Places of cube index i along the axis have coordinate 2(i - 2), +-1 for a sticker
        // facing along the axis.
        return p[slice.axis] >= 2 * (slice.index - 2) - 1 &&
               p[slice.axis] <= 2 * (slice.index - 2) + 1;
    };
    int turned = -2;
    for (int sign : {+1, -1}) {
        bool all = true;
        for (const auto& [place, colour] : before) {
            const auto target = inSlice(place) ? QuarterTurn(place, slice.axis, sign) : place;
            all = all && after.at(target) == colour;
        }
        if (all)
            turned = sign;
    }
    ASSERT_NE(turned, -2) << "layer " << layer << " direction " << direction
                          << " is no quarter turn";

    // The opposite direction turns the other way, and layers 10..12 act as 6, 5, 4.
    SetUp();
    ASSERT_TRUE(DoMove({}, {}, MakeMove(Byte(layer), Byte(direction == 1 ? 255 : 1))));
    const auto opposite = ColorsByPlace();
    for (const auto& [place, colour] : before) {
        const auto target = inSlice(place) ? QuarterTurn(place, slice.axis, -turned) : place;
        EXPECT_EQ(opposite.at(target), colour);
    }
    if (layer >= 10) {
        SetUp();
        DoMove({}, {}, MakeMove(Byte(16 - layer), Byte(direction)));
        EXPECT_EQ(ColorsByPlace(), after);
    }
}

INSTANTIATE_TEST_SUITE_P(LayersAndDirections, EveryTurnTest,
                         ::testing::Combine(::testing::Range(1, 13), ::testing::Values(1, 255)));

TEST_F(TurnsTest, FourEqualTurnsGiveTheStart) {
    const TCubeArray start = GameState.Cube;
    for (int layer = 1; layer <= 12; ++layer)
        for (int direction : {1, 255}) {
            for (int i = 0; i < 4; ++i)
                DoMove({}, {}, MakeMove(Byte(layer), Byte(direction)));
            EXPECT_EQ(GameState.Cube, start) << "layer " << layer;
        }
}

TEST_F(TurnsTest, ASequenceFollowedByItsInverseGivesTheStart) {
    const TCubeArray start = GameState.Cube;
    std::mt19937 random(2026);
    std::vector<TMove> moves;
    for (int i = 0; i < 200; ++i) {
        const int layer = 1 + static_cast<int>(random() % 12);
        const int direction = random() % 2 ? 1 : 255;
        moves.push_back(MakeMove(Byte(layer), Byte(direction)));
        DoMove({}, {}, moves.back());
    }
    EXPECT_NE(GameState.Cube, start);
    for (auto m = moves.rbegin(); m != moves.rend(); ++m)
        DoMove({}, {}, MakeMove(MoveLayer(*m), MoveDirection(*m) == 1 ? 255 : 1));
    EXPECT_EQ(GameState.Cube, start);
}

} // namespace
