// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// The colour of side face on its first outer cubie in scan order.
TColor FaceColorOf(int face);

// Whether every sticker shows the colour of its side's first sticker.
bool IsSolved();
