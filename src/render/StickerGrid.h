// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"
#include "render/StickerCursor.h"

#include <optional>

// The stickers of a side as a grid the player can follow without seeing it: columns 1 to 3
// from left to right and rows 1 to 3 from top to bottom as the side lies on screen at the
// last paint, so that the numbers and the arrows agree with what a sighted player sees.

struct TGridPlace {
    int Row = 0;
    int Column = 0;
};

TGridPlace GridPlaceOf(const TFaceletRef& sticker);

// Where an arrow leads from a sticker: the next one along its row (Left, Right) or column
// (Up, Down); past the edge, the sticker of the same cubie on the neighbouring side, which
// then has its own grid. None past an edge whose side faces away.
struct TGridStep {
    TFaceletRef Sticker;
    bool CrossedEdge = false;
};
std::optional<TGridStep> GridStep(const TFaceletRef& from, TArrow arrow);
