// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/Visibility.h"
#include "model/Construction.h"
#include "model/GameState.h"
#include "render/Projection.h"

#include <gtest/gtest.h>

namespace {

// Checks the rule that a side is seen when the depths (Z) of its four turned corners add up to
// more than 0. A row gives the box's angles with the sums and flags expected for sides 1 to 6. The
// tests compare these with the flags ProjectCubeBox leaves in GameState, with FacesViewer on
// corners transformed here, and with the array VisibleFaces returns.
struct ViewCase {
    Extended a1, a2, a3;
    double sums[6];
    bool visible[6];
};

class VisibilityTest : public ::testing::TestWithParam<ViewCase> {
protected:
    void SetUp() override {
        ResetGameState();
        BuildCube();
    }
};

TEST_P(VisibilityTest, DepthSumsDecideWhichSidesFaceTheViewer) {
    const ViewCase& c = GetParam();
    GameState.CubeBox.Angles = {{c.a1, c.a2, c.a3}};
    GameState.FaceVisible[0] = true; // must come back false
    ProjectCubeBox();

    TMatrix4 M;
    AnglesMatrix(GameState.CubeBox.Angles, M);
    TArray<TPoint3D, 1, 8> t;
    for (int v = 1; v <= 8; ++v)
        TransformPoint(GameState.CubeBox.Vertices[v], t[v], M);
    EXPECT_FALSE(GameState.FaceVisible[0]);
    for (int f = 1; f <= 6; ++f) {
        const auto& q = FaceVertices[f];
        const Extended sum = ((t[q[1]].Z + t[q[2]].Z) + t[q[3]].Z) + t[q[4]].Z;
        // The expected sums are rounded to two decimals, hence the tolerance.
        EXPECT_NEAR(static_cast<double>(sum), c.sums[f - 1], 0.01) << "face " << f;
        EXPECT_EQ(GameState.FaceVisible[f], c.visible[f - 1]) << "face " << f;
        EXPECT_EQ(FacesViewer(t, q[1], q[2], q[3], q[4]), c.visible[f - 1]);
    }
}

TEST_P(VisibilityTest, TheVisibleFacesAreComputedWithoutTouchingTheState) {
    const ViewCase& c = GetParam();
    GameState.CubeBox.Angles = {{c.a1, c.a2, c.a3}};
    // All flags start true, so a false written to the state by VisibleFaces, due for side 1 in
    // both rows, would show.
    for (bool& seen : GameState.FaceVisible)
        seen = true;
    const TArray<bool, 0, 6> visible = VisibleFaces(GameState.CubeBox);
    EXPECT_FALSE(visible[0]);
    for (int f = 1; f <= 6; ++f) {
        EXPECT_EQ(visible[f], c.visible[f - 1]) << "face " << f;
        EXPECT_TRUE(GameState.FaceVisible[f]) << "face " << f;
    }
}

// Two opposite sides (1 and 2, 3 and 5, 4 and 6) use all eight corners between them, so their sums
// add up to 8 in both rows: -42 + 50, 69.05 - 61.05, 4 + 4.
INSTANTIATE_TEST_SUITE_P(
    Views, VisibilityTest,
    ::testing::Values(
        ViewCase{
            45, 45, 0, {-42, 50, 50, 69.05, -42, -61.05}, {false, true, true, true, false, false}},
        // Edge-on sides (sum 4) count as visible.
        ViewCase{0, 0, 0, {-88, 96, 4, 4, 4, 4}, {false, true, true, true, true, true}}));

// A side seen edge-on, its depths summing to nothing, faces nobody; the least more does.
TEST(FacesViewerTest, AnEdgeOnSideIsNotSeen) {
    TArray<TPoint3D, 1, 8> t{};
    t[1].Z = 1.5L, t[2].Z = -1.5L, t[3].Z = 2, t[4].Z = -2;
    EXPECT_FALSE(FacesViewer(t, 1, 2, 3, 4));
    // A 53-bit double would lose 2^-60 beside 2, so this needs the longer mantissa of Extended.
    t[4].Z = -2 + 0x1p-60L;
    EXPECT_TRUE(FacesViewer(t, 1, 2, 3, 4));
    t[4].Z = -2 - 0x1p-60L;
    EXPECT_FALSE(FacesViewer(t, 1, 2, 3, 4));
}

TEST(FaceNumberVisibleTest, NumbersOutsideOneToSixAreNeverVisible) {
    // With every flag true, a false for 7 and above must come from a range test made before the
    // lookup: the array ends at index 6.
    GameState.FaceVisible = {{true, true, true, true, true, true, true}};
    EXPECT_TRUE(FaceNumberVisible(6));
    for (Byte id : {Byte{7}, Byte{8}, Byte{200}, Byte{255}})
        EXPECT_FALSE(FaceNumberVisible(id)) << int(id);
    // 0 is a valid index, so it is tried with its flag cleared, as ProjectCubeBox leaves it.
    GameState.FaceVisible[0] = false;
    EXPECT_FALSE(FaceNumberVisible(0));
}

} // namespace
