// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/SideAxes.h"

#include <gtest/gtest.h>

namespace {

// Side 1 is z-, 2 z+, 3 y-, 4 x+, 5 y+, 6 x-; axes 0 x, 1 y, 2 z as Cube[z][y][x] reads.
struct SideCase {
    // The opposite side shares the axis and has the other sign: side 4 is axis 0 with sign 1, side
    // 6 axis 0 with sign -1.
    int side, axis, sign, opposite;
    TCubieIndexes middle; // x, y, z
};

class SideAxesTest : public testing::TestWithParam<SideCase> {};

TEST_P(SideAxesTest, EachSideLiesAtItsEndOfItsAxis) {
    const SideCase& c = GetParam();
    EXPECT_EQ(SideAxisOf(c.side).Axis, c.axis);
    EXPECT_EQ(SideAxisOf(c.side).Sign, c.sign);
    EXPECT_EQ(SideToward(c.axis, c.sign), c.side);
    EXPECT_EQ(OppositeSide(c.side), c.opposite);
    // The middle cubie has index 2 on the two other axes and 2 + sign on its own, so side 3, on y
    // with sign -1, gives {2, 1, 2}.
    EXPECT_EQ(SideMiddle(c.side), c.middle);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SideAxesTest,
    testing::Values(SideCase{1, 2, -1, 2, {2, 2, 1}}, SideCase{2, 2, 1, 1, {2, 2, 3}},
                    SideCase{3, 1, -1, 5, {2, 1, 2}}, SideCase{4, 0, 1, 6, {3, 2, 2}},
                    SideCase{5, 1, 1, 3, {2, 3, 2}}, SideCase{6, 0, -1, 4, {1, 2, 2}}));

TEST(SideAxesTest, NoSideOutsideOneToSix) {
    // A sign of 0 marks a number that is no side, as real sides have -1 or 1.
    EXPECT_EQ(SideAxisOf(0).Sign, 0);
    EXPECT_EQ(SideAxisOf(7).Sign, 0);
    EXPECT_EQ(OppositeSide(0), 0);
    EXPECT_EQ(SideToward(0, 0), 0);
}

TEST(SideAxesTest, AStickerLiesInTheLayersOfItsCubiesSides) {
    // The sticker is on face 1, yet it counts for sides 4 and 5 too: the cubie's indexes decide,
    // not the face.
    const TFaceletRef corner{1, 3, 3, 1, 0}; // z 1, y 3, x 3
    EXPECT_TRUE(InSideLayer(corner, 1));
    EXPECT_TRUE(InSideLayer(corner, 4));
    EXPECT_TRUE(InSideLayer(corner, 5));
    EXPECT_FALSE(InSideLayer(corner, 2));
    EXPECT_FALSE(InSideLayer(corner, 3));
    EXPECT_FALSE(InSideLayer(corner, 6));
}

} // namespace
