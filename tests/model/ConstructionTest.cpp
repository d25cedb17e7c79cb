// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/Construction.h"
#include "model/GameState.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks what BuildCube and InitCubie write: corner positions, outer faces, colours, sticker
// numbers and the box in the middle. The tests start from a reset GameState, set other sizes if
// they need them, build, and compare with tables written here or with rules worked out from the
// indexes. Cubies are addressed as Cube[z][y][x], with indexes, faces and vertices counted from 1.
// Faces 1 and 2 are the low and high z sides, 3 and 5 the low and high y sides, 6 and 4 the low
// and high x sides.
class ConstructionTest : public ::testing::Test {
protected:
    // GameState outlives a single test, so the sizes set by one corner case would otherwise carry
    // over into the next build; the reset brings back 23 and 4.
    void SetUp() override { ResetGameState(); }
};

// The centres follow from the other two fields as -size, gap and size + 2 * gap: 23 and 4 give
// -23, 4 and 31. With corners at 2c +- s the cubies span -69 to -23, -15 to 31 and 39 to 85, so
// neighbours stand 8 apart, twice the gap.
struct AxisCase {
    Byte size;
    Byte gap;
    Extended centres[3]; // centre of the cubies with index 1, 2, 3 along an axis
};

class CornerTest : public ConstructionTest, public ::testing::WithParamInterface<AxisCase> {};

// Every corner of every cubie is 2c +- s on each axis, with the centres of the table.
TEST_P(CornerTest, CornersLieAtTwiceTheCentrePlusOrMinusTheSize) {
    const AxisCase& c = GetParam();
    GameState.CubieSize = c.size;
    GameState.CubieGap = c.gap;
    BuildCube();
    // Row 0 only fills the unused place of vertex 0, so v can index the table directly. Vertices 1
    // and 7 are opposite corners, lowest and highest on all three axes.
    const int signs[9][3] = {{0, 0, 0},    {-1, -1, -1}, {+1, -1, -1}, {+1, +1, -1}, {-1, +1, -1},
                             {-1, -1, +1}, {+1, -1, +1}, {+1, +1, +1}, {-1, +1, +1}};
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                for (int v = 1; v <= 8; ++v) {
                    const TPoint3D& p = GameState.Cube[z][y][x].Vertices[v];
                    SCOPED_TRACE(testing::Message() << "cubie " << z << y << x << " vertex " << v);
                    EXPECT_EQ(p.X, 2 * c.centres[x - 1] + signs[v][0] * c.size);
                    EXPECT_EQ(p.Y, 2 * c.centres[y - 1] + signs[v][1] * c.size);
                    EXPECT_EQ(p.Z, 2 * c.centres[z - 1] + signs[v][2] * c.size);
                }
    for (int v = 1; v <= 8; ++v) {
        EXPECT_EQ(GameState.CubeBox.Vertices[v].X, signs[v][0] * c.size);
        EXPECT_EQ(GameState.CubeBox.Vertices[v].Y, signs[v][1] * c.size);
        EXPECT_EQ(GameState.CubeBox.Vertices[v].Z, signs[v][2] * c.size);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CornerTest,
                         ::testing::Values(AxisCase{23, 4, {-23, 4, 31}}, // the defaults
                                           AxisCase{8, 1, {-8, 1, 10}},   // the smallest
                                           AxisCase{28, 5, {-28, 5, 38}}, // the largest
                                           AxisCase{15, 3, {-15, 3, 21}}));

TEST_F(ConstructionTest, DefaultCornerCubieIsAsDesigned) {
    BuildCube();
    const TCubie& C = GameState.Cube[1][1][1];
    EXPECT_EQ(C.Vertices[1], (TPoint3D{-69, -69, -69}));
    EXPECT_EQ(C.Vertices[7], (TPoint3D{-23, -23, -23}));
    EXPECT_EQ(C.Angles, (TArray<Extended, 1, 3>{{45, 45, 0}}));
    EXPECT_EQ(C.FaceIds, (TArray<Byte, 1, 6>{{1, 2, 3, 4, 5, 6}}));
    // Index 1 on all three axes puts this cubie on sides 1, 3 and 6. Those faces take the numbers
    // 1 to 3 in face order; the others stay at 0 and grey.
    EXPECT_EQ(C.Outer, (TArray<Boolean, 1, 6>{{1, 0, 1, 0, 0, 1}}));
    EXPECT_EQ(C.Facelet, (TArray<Byte, 1, 6>{{1, 0, 2, 0, 0, 3}}));
    EXPECT_EQ(C.Colors,
              (TArray<TColor, 1, 6>{{0xFFFF00, 0x808080, 0x0000FF, 0x808080, 0x808080, 0xFF0000}}));

    EXPECT_EQ(GameState.Cube[3][3][3].Facelet, (TArray<Byte, 1, 6>{{0, 52, 0, 53, 54, 0}}));
    EXPECT_EQ(GameState.Cube[2][2][2].Facelet, (TArray<Byte, 1, 6>{}));
}

// Face f of a cubie is outer exactly when the cubie lies on that side of the whole cube.
TEST_F(ConstructionTest, OuterFacesAreThoseOnTheSurface) {
    BuildCube();
    // Cubies tallied by how many outer faces they have. Seven places keep the index in range even
    // if a wrong build marked all six faces.
    int withOuter[7] = {};
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x) {
                const TCubie& C = GameState.Cube[z][y][x];
                const bool expected[7] = {false, z == 1, z == 3, y == 1, x == 3, y == 3, x == 1};
                int count = 0;
                for (int f = 1; f <= 6; ++f) {
                    EXPECT_EQ(C.Outer[f], expected[f] ? 1 : 0) << z << y << x << " face " << f;
                    count += C.Outer[f];
                }
                ++withOuter[count];
            }
    // 1 core, 6 centres, 12 edges, 8 corners.
    EXPECT_EQ(withOuter[0], 1);
    EXPECT_EQ(withOuter[1], 6);
    EXPECT_EQ(withOuter[2], 12);
    EXPECT_EQ(withOuter[3], 8);
}

TEST_F(ConstructionTest, InnerFacesAreGreyAndStickersCarryTheirSideColor) {
    BuildCube();
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                for (int f = 1; f <= 6; ++f) {
                    const TCubie& C = GameState.Cube[z][y][x];
                    EXPECT_EQ(C.Colors[f], C.Outer[f] ? FaceColors[f] : GreyColor)
                        << z << y << x << " face " << f;
                }
}

// Sticker numbers of each side as rows and columns of cube indexes.
enum Axis { Z, Y, X };

struct SideCase {
    int face;
    Axis fixed;     // the cube index that is constant on this side
    int fixedValue; // its value
    Axis row, column;
    int numbers[3][3];
};

class StickerNumberTest : public ConstructionTest,
                          public ::testing::WithParamInterface<SideCase> {};

TEST_P(StickerNumberTest, SideCarriesItsNumbers) {
    const SideCase& c = GetParam();
    BuildCube();
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 3; ++k) {
            // Filled through the Axis values, so a case must name three different axes; a repeated
            // one would leave an index at 0, outside the cube. For face 4 with r = 2 and k = 3, X
            // is 3, Z is 2 and Y is 3, so Cube[2][3][3] must carry numbers[1][2], which is 32.
            int index[3] = {};
            index[c.fixed] = c.fixedValue;
            index[c.row] = r;
            index[c.column] = k;
            const TCubie& C = GameState.Cube[index[Z]][index[Y]][index[X]];
            EXPECT_EQ(C.Facelet[c.face], c.numbers[r - 1][k - 1])
                << "face " << c.face << " row " << r << " column " << k;
        }
}

// The numbers run cubie by cubie, x fastest, then y, then z, and within a cubie in face order.
// Cube[1][1][1] takes 1, 2 and 3 on faces 1, 3 and 6, Cube[1][1][2] takes 4 and 5 on faces 1 and
// 3, and Cube[1][1][3] takes 6, 7 and 8 on faces 1, 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Sides, StickerNumberTest,
    ::testing::Values(SideCase{1, Z, 1, Y, X, {{1, 4, 6}, {9, 11, 12}, {14, 17, 19}}},
                      SideCase{2, Z, 3, Y, X, {{34, 37, 39}, {42, 44, 45}, {47, 50, 52}}},
                      SideCase{3, Y, 1, Z, X, {{2, 5, 7}, {22, 24, 25}, {35, 38, 40}}},
                      SideCase{4, X, 3, Z, Y, {{8, 13, 20}, {26, 28, 32}, {41, 46, 53}}},
                      SideCase{5, Y, 3, Z, X, {{15, 18, 21}, {29, 31, 33}, {48, 51, 54}}},
                      SideCase{6, X, 1, Z, Y, {{3, 10, 16}, {23, 27, 30}, {36, 43, 49}}}));

TEST_F(ConstructionTest, StickerNumbersAreOneToFiftyFourOnOuterFacesOnly) {
    BuildCube();
    // A multiset keeps duplicates, so a number given to two faces makes the comparison fail
    // instead of merging into one entry.
    std::multiset<int> numbers;
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                for (int f = 1; f <= 6; ++f) {
                    const TCubie& C = GameState.Cube[z][y][x];
                    EXPECT_EQ(C.Facelet[f] != 0, C.Outer[f] != 0);
                    EXPECT_EQ(C.FaceIds[f], f);
                    if (C.Facelet[f])
                        numbers.insert(C.Facelet[f]);
                }
    std::multiset<int> expected;
    for (int n = 1; n <= 54; ++n)
        expected.insert(n);
    EXPECT_EQ(numbers, expected);
}

TEST_F(ConstructionTest, CubeBoxIsCentredAndCarriesNoStickers) {
    BuildCube();
    EXPECT_EQ(GameState.CubeBox.Outer, (TArray<Boolean, 1, 6>{}));
    EXPECT_EQ(GameState.CubeBox.Facelet, (TArray<Byte, 1, 6>{}));
    EXPECT_EQ(GameState.CubeBox.Colors, FaceColors);
    EXPECT_EQ(GameState.CubeBox.Angles, (TArray<Extended, 1, 3>{{45, 45, 0}}));
    EXPECT_EQ(GameState.CubeBox.Vertices[1], (TPoint3D{-23, -23, -23}));
    EXPECT_EQ(GameState.CubeBox.Vertices[7], (TPoint3D{23, 23, 23}));
}

TEST_F(ConstructionTest, RebuildRestoresTheSolvedCubeAndKeepsHitRectangles) {
    BuildCube();
    const TCubeArray first = GameState.Cube;
    const TCubie firstBox = GameState.CubeBox;

    GameState.Cube[1][1][1].Colors[1] = 0x123456;
    GameState.Cube[2][3][1].Angles[1] = 100;
    GameState.Cube[3][2][1].FaceRects[4] = TRect{1, 2, 3, 4};
    GameState.CubeBox.Angles[2] = -7;
    BuildCube();

    EXPECT_EQ(GameState.Cube[3][2][1].FaceRects[4], (TRect{1, 2, 3, 4}));
    // The rectangle has just been shown to survive the rebuild, while the copy in first was taken
    // before it was set. It is emptied again so that the whole-cube comparison tests only what
    // BuildCube must restore.
    GameState.Cube[3][2][1].FaceRects[4] = TRect{};
    EXPECT_EQ(GameState.Cube, first);
    EXPECT_EQ(GameState.CubeBox, firstBox);
}

TEST_F(ConstructionTest, InitCubieDoublesTheCentreBeforeAddingTheSize) {
    GameState.CubieSize = 10;
    TCubie C;
    C.FaceRects[2] = TRect{5, 6, 7, 8};
    // On x, 2 * 0.25 +- 10 gives -9.5 and 10.5; adding the size before doubling would give -19.5
    // and 20.5. The fractions are exact in binary, so plain equality is enough. The rectangle set
    // beforehand must come through untouched.
    InitCubie(C, 1, 2, 3, 4, 5, 6, TPoint3D{0.25L, -1.5L, 3});
    EXPECT_EQ(C.Vertices[1], (TPoint3D{-9.5L, -13, -4}));
    EXPECT_EQ(C.Vertices[7], (TPoint3D{10.5L, 7, 16}));
    EXPECT_EQ(C.Colors, (TArray<TColor, 1, 6>{{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(C.FaceRects[2], (TRect{5, 6, 7, 8}));
}

} // namespace
