// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <cstdint>

// One step of a view angle: an angle at or above 360 becomes exactly 0 and takes no degrees;
// any other, negative ones included, gets the degrees added.
void StepAngle(Extended& angle, int degrees);

// Steps the first view angle of CubeBox, recomputes FaceVisible, then steps the first angle
// of every cubie. Does not paint.
void RotateViewX(std::int8_t degrees);
// The same with the second view angle.
void RotateViewY(std::int8_t degrees);
