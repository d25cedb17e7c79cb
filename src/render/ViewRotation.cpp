// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/ViewRotation.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "render/Visibility.h"

namespace {

// Steps one view angle for the box and for the cubies alike. The box goes first, as ProjectCubeBox
// works out the visible faces from its new angles.
void RotateView(int angle, std::int8_t degrees) {
    StepAngle(GameState.CubeBox.Angles[angle], degrees);
    ProjectCubeBox();
    // Each cubie is stepped from its own value.
    ForEachCubie(GameState.Cube,
                 [&](TCubie& c, int, int, int) { StepAngle(c.Angles[angle], degrees); });
}

} // namespace

void StepAngle(Extended& angle, int degrees) {
    // The limit is tested before adding, so 359 stepped by 5 stays at 364 until the next step
    // makes it 0.
    if (angle >= 360)
        angle = 0;
    else
        angle = angle + static_cast<Extended>(degrees);
}

void RotateViewX(std::int8_t degrees) {
    RotateView(1, degrees);
}

void RotateViewY(std::int8_t degrees) {
    RotateView(2, degrees);
}
