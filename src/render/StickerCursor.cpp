// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/StickerCursor.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "render/Picking.h"
#include "render/Visibility.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFEFEFE; // pure white is the window's see-through colour
// The rings lie 1 to 3 pixels outside the hit rectangle; the pick's square is 7 pixels wide.
constexpr int RingGap = 1;
constexpr int RingCount = 3;
constexpr int PickHalf = 3;
// The most points along a side of a rectangle looked at for one that picks.
constexpr long GridPoints = 32;

// A point of the rectangle inside the window that picks the sticker. A loaded cube may hold
// rectangles far larger than the window: only its part of them is looked at, and on a grid.
std::optional<TPoint> PickingPoint(const TFaceletRef& sticker, const TRect& r, int width,
                                   int height) {
    const long left = std::max<long>(r.Left, 0), top = std::max<long>(r.Top, 0);
    const long right = std::min<long>(r.Right, width), bottom = std::min<long>(r.Bottom, height);
    if (left >= right || top >= bottom)
        return std::nullopt;
    const long cx = (left + right) / 2, cy = (top + bottom) / 2;
    if (SameSticker(HitTest(int(cx), int(cy)), sticker))
        return TPoint{int(cx), int(cy)};
    const long step = std::max<long>(1, std::max(right - left, bottom - top) / GridPoints);
    std::optional<TPoint> best;
    long bestDistance = 0;
    for (long y = top; y < bottom; y += step)
        for (long x = left; x < right; x += step) {
            const long d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if ((!best || d < bestDistance) && SameSticker(HitTest(int(x), int(y)), sticker)) {
                best = TPoint{int(x), int(y)};
                bestDistance = d;
            }
        }
    return best;
}

// A one-pixel outline of the rectangle, right and bottom outside.
void Frame(TCanvas& canvas, int left, int top, int right, int bottom, TColor colour) {
    canvas.SetPenColor(colour);
    canvas.SetFillColor(colour);
    canvas.Rectangle(left, top, right, top + 1);
    canvas.Rectangle(left, bottom - 1, right, bottom);
    canvas.Rectangle(left, top, left + 1, bottom);
    canvas.Rectangle(right - 1, top, right, bottom);
}

// The canvas as painting leaves it: the next frame clears the window with this fill.
void RestoreColors(TCanvas& canvas) {
    canvas.SetPenColor(BlackColor);
    canvas.SetFillColor(BackColor);
}

} // namespace

void PickableStickers(std::vector<TStickerSpot>& spots, int width, int height) {
    spots.clear();
    ForEachFace(GameState.Cube, [&](const TCubie& c, const TFaceletRef& sticker) {
        const TRect& r = c.FaceRects[sticker.Face];
        if (!c.Outer[sticker.Face] || !FaceNumberVisible(c.FaceIds[sticker.Face]) ||
            r.Left >= r.Right || r.Top >= r.Bottom)
            return;
        if (const std::optional<TPoint> at = PickingPoint(sticker, r, width, height))
            spots.push_back({sticker, *at, r});
    });
}

std::optional<TStickerSpot> SpotOf(const std::vector<TStickerSpot>& spots,
                                   const TFaceletRef& sticker) {
    for (const TStickerSpot& s : spots)
        if (SameSticker(s.Sticker, sticker))
            return s;
    return std::nullopt;
}

std::optional<TStickerSpot> NearestSpot(const std::vector<TStickerSpot>& spots, TPoint point) {
    std::optional<TStickerSpot> best;
    long bestDistance = 0;
    for (const TStickerSpot& s : spots) {
        const long dx = s.At.X - point.X, dy = s.At.Y - point.Y;
        if (!best || dx * dx + dy * dy < bestDistance) {
            best = s;
            bestDistance = dx * dx + dy * dy;
        }
    }
    return best;
}

void PaintStickerCursor(TCanvas& canvas, const TStickerSpot& spot) {
    const TColor rings[RingCount] = {Black, White, Black};
    for (int i = 0; i < RingCount; ++i) {
        const int d = RingGap + i + 1;
        Frame(canvas, spot.Rect.Left - d, spot.Rect.Top - d, spot.Rect.Right + d,
              spot.Rect.Bottom + d, rings[i]);
    }
    RestoreColors(canvas);
}

void PaintStickerOutline(TCanvas& canvas, const TStickerSpot& spot) {
    const TRect& r = spot.Rect;
    Frame(canvas, r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1, Black);
    Frame(canvas, r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2, White);
    RestoreColors(canvas);
}

void PaintStickerPick(TCanvas& canvas, const TStickerSpot& spot) {
    canvas.SetPenColor(Black);
    canvas.SetFillColor(White);
    canvas.Rectangle(spot.At.X - PickHalf, spot.At.Y - PickHalf, spot.At.X + PickHalf + 1,
                     spot.At.Y + PickHalf + 1);
    RestoreColors(canvas);
}
