// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"
#include "render/Canvas.h"

#include <optional>
#include <vector>

// Playing from the keyboard: a cursor that moves from sticker to sticker as painted now.

// A sticker that a press can pick, with the point of its hit rectangle that picks it.
struct TStickerSpot {
    TFaceletRef Sticker;
    TPoint At;
    TRect Rect;
};

enum class TArrow { Left, Right, Up, Down };

// Every sticker of a side facing the viewer that some point of its hit rectangle of the last
// paint picks inside the window (width x height), in scan order; the point is the middle of
// the rectangle if it picks, else the nearest such on a grid of at most 33 x 33 points.
void PickableStickers(std::vector<TStickerSpot>& spots, int width, int height);

// The spot of a sticker among them, if it is one.
std::optional<TStickerSpot> SpotOf(const std::vector<TStickerSpot>& spots,
                                   const TFaceletRef& sticker);

// The sticker whose point is nearest to a point of the window.
std::optional<TStickerSpot> NearestSpot(const std::vector<TStickerSpot>& spots, TPoint point);

// The cursor drawn over the painted cube: black, white and black rings around the sticker's
// hit rectangle. A picked sticker carries a white square outlined in black at its point.
// Every pixel these do not cover stays as painted.
void PaintStickerCursor(TCanvas& canvas, const TStickerSpot& spot);
void PaintStickerPick(TCanvas& canvas, const TStickerSpot& spot);
// A hint's mark: a white ring inside a black one, just inside the sticker's hit rectangle.
void PaintStickerOutline(TCanvas& canvas, const TStickerSpot& spot);
