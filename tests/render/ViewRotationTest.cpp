// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/ViewRotation.h"
#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "render/StartUp.h"
#include "render/Visibility.h"

#include <gtest/gtest.h>

namespace {

// Checks how turning the view changes its angles. StepAngle sets an angle of 360 or more to 0 and
// adds nothing; otherwise it adds the degrees without wrapping, so 359 + 5 stays 364 until the
// next step. The RotateView tests then follow that rule through the box and the cubies in the
// shared GameState, starting from the angles 45, 45, 0 that StartFreshCube leaves there.
struct StepCase {
    Extended angle;
    int degrees;
    Extended result;
};

class StepAngleTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepAngleTest, TestsBeforeAdding) {
    const StepCase& c = GetParam();
    Extended a = c.angle;
    StepAngle(a, c.degrees);
    // Exact comparison works because whole and half degrees have exact binary values.
    EXPECT_EQ(a, c.result);
}

INSTANTIATE_TEST_SUITE_P(Rule, StepAngleTest,
                         ::testing::Values(StepCase{45, 0, 45}, StepCase{360, 0, 0},
                                           StepCase{359, 5, 364}, StepCase{364, 5, 0},
                                           StepCase{364, -100, 0}, StepCase{360, 17, 0},
                                           StepCase{10, -20, -10}, StepCase{-10, -128, -138},
                                           StepCase{359.5L, 1, 360.5L}, StepCase{0, 127, 127}));

class RotateViewTest : public ::testing::Test {
protected:
    void SetUp() override { StartFreshCube(); }
};

TEST_F(RotateViewTest, XStepsTheFirstAngleOfBoxAndCubiesOnly) {
    RotateViewX(-20);
    EXPECT_EQ(GameState.CubeBox.Angles, (TArray<Extended, 1, 3>{{25, 45, 0}}));
    ForEachCubie(GameState.Cube, [](const TCubie& c, int, int, int) {
        EXPECT_EQ(c.Angles, GameState.CubeBox.Angles);
    });
    RotateViewY(127);
    EXPECT_EQ(GameState.CubeBox.Angles, (TArray<Extended, 1, 3>{{25, 172, 0}}));
    EXPECT_EQ(GameState.Cube[3][2][1].Angles, GameState.CubeBox.Angles);
}

// Visibility follows the new angle before anything is painted.
TEST_F(RotateViewTest, FaceVisibleMatchesTheNewAngle) {
    // 127 is the largest signed byte, so a turn of 135 takes two calls.
    RotateViewX(127);
    RotateViewX(8); // 45 + 135 = 180: the cube seen from the other side about x
    // Copied before ProjectCubeBox works the flags out afresh; a reference would compare the array
    // with itself.
    const TArray<bool, 0, 6> afterRotation = GameState.FaceVisible;
    ProjectCubeBox();
    EXPECT_EQ(afterRotation, GameState.FaceVisible);
    EXPECT_NE(afterRotation[2], true); // the cream side turned away
}

TEST_F(RotateViewTest, EachCubieIsSteppedFromItsOwnValue) {
    // One step of 5 takes this cubie from 360 to 0, the box from 100 to 105 and an untouched cubie
    // from 45 to 50. Copying the box's angle to the cubies would give 105 for all of them.
    GameState.Cube[2][2][2].Angles[1] = 360;
    GameState.CubeBox.Angles[1] = 100;
    RotateViewX(5);
    EXPECT_EQ(GameState.CubeBox.Angles[1], 105);
    EXPECT_EQ(GameState.Cube[2][2][2].Angles[1], 0);
    EXPECT_EQ(GameState.Cube[1][1][1].Angles[1], 50);
}

} // namespace
