// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// The first sticker, in scan order, whose hit rectangle of the last paint holds (X, Y) on a
// side that faces the viewer; all zero when there is none. Right and bottom edges are outside.
TFaceletRef HitTest(int X, int Y);
