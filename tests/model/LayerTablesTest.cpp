// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/LayerTables.h"
#include "model/Construction.h"
#include "model/GameState.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

// Checks the layer tables in three stages: the lengths of the stored text rows, the parsing of one
// row into a layer, and the finished tables in GameState. The fixture serves the last stage: it
// resets the state, builds the cube and only then the layers, because layer entries are matched
// against the numbers on the cube's faces. The row tests need no game state and work on the stored
// rows or on a local layer. Several later tests compare the tables with the cube's geometry, so a
// wrong entry shows even where its number is not spelled out.
class LayerTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        BuildCube();
        BuildLayers();
    }

    static std::vector<int> Numbers(const TArray<TFaceletRef, 1, 12>& half) {
        std::vector<int> numbers;
        for (const TFaceletRef& e : half)
            numbers.push_back(e.Facelet);
        return numbers;
    }
};

TEST(LayerRowsTest, RowsKeepTheirStoredLengths) {
    // Twelve three-character fields take 36 characters, so every ring row has two or three to
    // spare. Eight fields take 24, so the face-ring row of layer 10, with 23, ends in a field of
    // two characters.
    const std::size_t ring[12] = {39, 39, 39, 38, 38, 39, 39, 39, 39, 38, 38, 38};
    const std::size_t faceRing[12] = {25, 40, 24, 26, 39, 25, 25, 38, 26, 23, 38, 25};
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(LayerRingRows[c].size(), ring[c - 1]) << "layer " << c;
        EXPECT_EQ(LayerFaceRingRows[c].size(), faceRing[c - 1]) << "layer " << c;
    }
}

struct RowCase {
    int kind;
    const char* row;
    std::vector<int> numbers; // Facelet of entries 1..12 afterwards
};

class ParseLayerRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ParseLayerRowTest, ReadsThreeCharacterFields) {
    const RowCase& c = GetParam();
    TLayer layer;
    // Both halves start with markers: 99 shows a number that was not written, and 7 a position
    // that was left alone.
    for (TFaceletRef& e : layer.Ring)
        e = TFaceletRef{7, 7, 7, 7, 99};
    for (TFaceletRef& e : layer.FaceRing)
        e = TFaceletRef{7, 7, 7, 7, 99};
    ParseLayerRow(layer, c.kind, c.row);
    const auto& half = c.kind == 1 ? layer.Ring : layer.FaceRing;
    const auto& other = c.kind == 1 ? layer.FaceRing : layer.Ring;
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(half[k].Facelet, c.numbers[k - 1]) << "entry " << k;
        EXPECT_EQ(half[k].Z, 7) << "only the numbers are written";
        EXPECT_EQ(other[k].Facelet, 99) << "the other half is not touched";
    }
}

// Kind 1 fills twelve entries and kind 2 only eight, so entries 9 to 12 keep 99 there. The second
// row ends in a two-character field that must still read as 9. In the last row the six fields past
// the end of the text become 0 instead of keeping 99.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseLayerRowTest,
    ::testing::Values(
        RowCase{1,
                "  2 22 35 34 42 47 48 29 15 14  9  1   ",
                {2, 22, 35, 34, 42, 47, 48, 29, 15, 14, 9, 1}},
        RowCase{2, "  1  4  6 12 19 17 14 9", {1, 4, 6, 12, 19, 17, 14, 9, 99, 99, 99, 99}},
        RowCase{2,
                "0000000000000000000000000000000000000000",
                {0, 0, 0, 0, 0, 0, 0, 0, 99, 99, 99, 99}},
        RowCase{2, "  8 26", {8, 26, 0, 0, 0, 0, 0, 0, 99, 99, 99, 99}}));

TEST_F(LayerTablesTest, FirstLayerAsStored) {
    EXPECT_EQ(Numbers(GameState.Layers[1].Ring),
              (std::vector<int>{2, 22, 35, 34, 42, 47, 48, 29, 15, 14, 9, 1}));
    EXPECT_EQ(Numbers(GameState.Layers[1].FaceRing),
              (std::vector<int>{3, 23, 36, 43, 49, 30, 16, 10, 0, 0, 0, 0}));
    EXPECT_EQ(GameState.Layers[1].Ring[1], (TFaceletRef{1, 1, 1, 3, 2}));
    // The last field of the 23-character row, read in full although it is one character short.
    EXPECT_EQ(GameState.Layers[10].FaceRing[8].Facelet, 9);
}

TEST_F(LayerTablesTest, MiddleLayersAndTrailingEntriesCarryNoSticker) {
    // A middle slice has no outer side parallel to it, so there are no stickers for a face ring.
    for (int c : {2, 5, 8, 11})
        EXPECT_EQ(Numbers(GameState.Layers[c].FaceRing), std::vector<int>(12, 0)) << "layer " << c;
    for (int c = 1; c <= 12; ++c)
        for (int j = 9; j <= 12; ++j) {
            EXPECT_EQ(GameState.Layers[c].FaceRing[j].Facelet, 0);
            // Number 0 matches every inner face; the last one in scan order stays.
            EXPECT_EQ(GameState.Layers[c].FaceRing[j], (TFaceletRef{3, 3, 3, 6, 0}));
        }
}

// Every entry with a number names the cubie face that carries it.
TEST_F(LayerTablesTest, EntriesResolveToTheirStickers) {
    for (int c = 1; c <= 12; ++c)
        for (const auto* half : {&GameState.Layers[c].Ring, &GameState.Layers[c].FaceRing})
            for (const TFaceletRef& e : *half)
                if (e.Facelet != 0) {
                    EXPECT_EQ(GameState.Cube[e.Z][e.Y][e.X].Facelet[e.Face], e.Facelet);
                }
}

// Rings run over four sides, three stickers each; each layer is a slice of the cube.
TEST_F(LayerTablesTest, RingsCrossFourSidesOfOneSlice) {
    struct Slice {
        int axis; // 0 = Z, 1 = Y, 2 = X
        int value;
    };
    // Entry 0 is a filler that lets the layer number be the index. Layers 10, 11 and 12 lie in the
    // same slices as 6, 5 and 4: both 10 and 6 have Z = 1.
    const Slice slices[13] = {{},     {2, 1}, {2, 2}, {2, 3}, {0, 3}, {0, 2}, {0, 1},
                              {1, 1}, {1, 2}, {1, 3}, {0, 1}, {0, 2}, {0, 3}};
    for (int c = 1; c <= 12; ++c) {
        std::set<int> sides;
        for (int block = 0; block < 4; ++block) {
            // Block 0 covers entries 1 to 3 and block 3 entries 10 to 12. The set of sides reaches
            // four only if no side comes back in a second block.
            const int face = GameState.Layers[c].Ring[3 * block + 1].Face;
            sides.insert(face);
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(GameState.Layers[c].Ring[3 * block + i].Face, face) << "layer " << c;
        }
        EXPECT_EQ(sides.size(), 4u);
        for (const TFaceletRef& e : GameState.Layers[c].Ring) {
            const int index[3] = {e.Z, e.Y, e.X};
            EXPECT_EQ(index[slices[c].axis], slices[c].value) << "layer " << c;
        }
    }
}

TEST_F(LayerTablesTest, EveryStickerLiesInTwoRingsAndNonCentresInOneFaceRing) {
    // Only layers 1 to 9 are counted, because 10 to 12 repeat slices and would raise the counts.
    // Nine rings of 12 make 108, twice 54; six face rings of 8 make 48, the stickers without the
    // six centres. Slot 0 gathers the empty entries and is not checked.
    std::vector<int> inRings(55, 0), inFaceRings(55, 0);
    for (int c = 1; c <= 9; ++c)
        for (int i = 1; i <= 12; ++i) {
            ++inRings[GameState.Layers[c].Ring[i].Facelet];
            ++inFaceRings[GameState.Layers[c].FaceRing[i].Facelet];
        }
    const std::set<int> centres = {11, 24, 27, 28, 31, 44};
    for (int n = 1; n <= 54; ++n) {
        EXPECT_EQ(inRings[n], 2) << "sticker " << n;
        EXPECT_EQ(inFaceRings[n], centres.count(n) ? 0 : 1) << "sticker " << n;
    }
}

// Twelve ring entries give eight cubies because four of them show two stickers on the ring, and
// such a cubie takes one slot, at its first appearance.
TEST_F(LayerTablesTest, LayerCubiesListEightDistinctCubiesInOrderOfFirstAppearance) {
    auto cubies = [](int c) {
        std::vector<std::tuple<int, int, int>> list;
        for (int s = 1; s <= 8; ++s)
            list.emplace_back(GameState.LayerCubies[c][s].Z, GameState.LayerCubies[c][s].Y,
                              GameState.LayerCubies[c][s].X);
        return list;
    };
    using T = std::tuple<int, int, int>;
    EXPECT_EQ(cubies(1), (std::vector<T>{{1, 1, 1},
                                         {2, 1, 1},
                                         {3, 1, 1},
                                         {3, 2, 1},
                                         {3, 3, 1},
                                         {2, 3, 1},
                                         {1, 3, 1},
                                         {1, 2, 1}}));
    EXPECT_EQ(cubies(4), (std::vector<T>{{3, 1, 3},
                                         {3, 2, 3},
                                         {3, 3, 3},
                                         {3, 3, 2},
                                         {3, 3, 1},
                                         {3, 2, 1},
                                         {3, 1, 1},
                                         {3, 1, 2}}));
    EXPECT_EQ(GameState.LayerCubies[1][1],
              GameState.Layers[1].Ring[1]); // the slot keeps its ring entry
    for (int c = 1; c <= 12; ++c) {
        const auto list = cubies(c);
        EXPECT_EQ(std::set<T>(list.begin(), list.end()).size(), 8u) << "layer " << c;
        EXPECT_EQ(GameState.LayerCubies[c][9], TFaceletRef{}) << "layer " << c;
    }
}

TEST_F(LayerTablesTest, BackupEqualsTheTables) {
    // The turn tests compare the two after a move, which tells something only if they are equal
    // from the start.
    EXPECT_EQ(GameState.LayersBackup, GameState.Layers);
}

} // namespace
