// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "RecordingCanvas.h"

#include "model/GameState.h"
#include "render/Painting.h"
#include "render/Picking.h"
#include "render/StartUp.h"
#include "render/StickerCursor.h"
#include "render/ViewRotation.h"
#include "render/Visibility.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The default view, or the view turned about the vertical axis, as painted.
std::vector<TStickerSpot> SpotsOfView(int turnedDegrees) {
    StartFreshCube();
    if (turnedDegrees != 0)
        RotateViewY(static_cast<std::int8_t>(turnedDegrees));
    ProjectCubeBox();
    RecordingCanvas canvas;
    PaintCube(canvas, 482, 453);
    std::vector<TStickerSpot> spots;
    PickableStickers(spots, 482, 453);
    return spots;
}

int Next(const std::vector<TStickerSpot>& spots, int from, TArrow arrow) {
    const auto start = std::find_if(spots.begin(), spots.end(), [&](const TStickerSpot& s) {
        return s.Sticker.Facelet == from;
    });
    if (start == spots.end())
        return -1;
    const std::optional<TStickerSpot> next = NextSpot(spots, *start, arrow);
    return next ? next->Sticker.Facelet : 0;
}

struct Case {
    int turned; // degrees about the vertical axis
    int from;
    TArrow arrow;
    int to; // 0: none that way
};

// Checked against the stickers' places on screen: in the default view the top side (2 to 26)
// lies above the left one (34 to 53) and the right one (8 to 32, and 41); turned by 90
// degrees, the left and top sides face away and the sides of 1 and 48 come in sight.
const Case Cases[] = {
    {0, 41, TArrow::Right, 28}, // same row
    {0, 41, TArrow::Up, 25},    // straight above rather than nearer up and aside
    {0, 41, TArrow::Down, 45},   {0, 39, TArrow::Up, 40},
    {0, 34, TArrow::Left, 0},  // the leftmost sticker
    {0, 2, TArrow::Up, 0},     // the top row
    {0, 47, TArrow::Down, 0},  // the bottom row
    {0, 20, TArrow::Right, 0}, // the rightmost
    {90, 41, TArrow::Left, 0}, // now the leftmost
    {90, 41, TArrow::Right, 28}, {90, 46, TArrow::Down, 53},
    {90, 54, TArrow::Down, 0},   {90, 14, TArrow::Right, 0},
};

TEST(StickerCursorTest, ArrowsGoToTheNearestStickerThatWay) {
    for (const Case& c : Cases) {
        const std::vector<TStickerSpot> spots = SpotsOfView(c.turned);
        EXPECT_EQ(Next(spots, c.from, c.arrow), c.to)
            << "turned " << c.turned << ", from " << c.from << ", arrow " << int(c.arrow);
    }
}

// The cone of an arrow on its edges: 60 degrees either side, an aside of 7 for 4 along is in,
// 8 is out; nothing level with the start or behind it.
TEST(StickerCursorTest, AnArrowLooksWithin60DegreesEitherSide) {
    auto spot = [](int x, int y, int number) {
        TStickerSpot s{};
        s.At = TPoint{x, y};
        s.Sticker.Facelet = static_cast<Byte>(number);
        return s;
    };
    const TStickerSpot from = spot(100, 100, 1);
    const struct {
        int dx, dy;
        TArrow arrow;
        bool reached;
    } cases[] = {
        {4, 7, TArrow::Right, true},   {4, 8, TArrow::Right, false}, {4, -7, TArrow::Right, true},
        {4, -8, TArrow::Right, false}, {-4, 7, TArrow::Left, true},  {-4, 8, TArrow::Left, false},
        {7, -4, TArrow::Up, true},     {8, -4, TArrow::Up, false},   {-7, 4, TArrow::Down, true},
        {-8, 4, TArrow::Down, false},  {0, 5, TArrow::Right, false}, {-1, 0, TArrow::Right, false},
    };
    for (const auto& c : cases) {
        const std::vector<TStickerSpot> spots = {from, spot(100 + c.dx, 100 + c.dy, 2)};
        const std::optional<TStickerSpot> next = NextSpot(spots, from, c.arrow);
        EXPECT_EQ(next.has_value(), c.reached) << c.dx << ", " << c.dy << " arrow " << int(c.arrow);
    }
}

TEST(StickerCursorTest, OnlyStickersOfSidesFacingTheViewerCanBeReached) {
    for (int turned : {0, 45, 90}) {
        const std::vector<TStickerSpot> spots = SpotsOfView(turned);
        ASSERT_FALSE(spots.empty());
        for (const TStickerSpot& s : spots) {
            EXPECT_TRUE(FaceNumberVisible(
                Cube[s.Sticker.Z][s.Sticker.Y][s.Sticker.X].FaceIds[s.Sticker.Face]));
            // Each spot's point picks its sticker.
            EXPECT_EQ(HitTest(s.At.X, s.At.Y), s.Sticker) << int(s.Sticker.Facelet);
        }
    }
    const std::vector<TStickerSpot> turned = SpotsOfView(90);
    for (int hidden : {2, 22, 34, 47}) // on the sides turned away
        EXPECT_EQ(Next(turned, hidden, TArrow::Left), -1);
}

// A loaded cube may be drawn far larger than the window: only the window's pixels are looked
// at, and the search for a point that picks stays short.
TEST(StickerCursorTest, HugeRectanglesAreLookedAtInsideTheWindowOnly) {
    SpotsOfView(0);
    Cube[1][1][1].FaceRects[3] = TRect{-2000000000, -2000000000, 2000000000, 2000000000};
    std::vector<TStickerSpot> spots;
    PickableStickers(spots, 482, 453);
    ASSERT_FALSE(spots.empty());
    for (const TStickerSpot& s : spots) {
        EXPECT_TRUE(0 <= s.At.X && s.At.X < 482 && 0 <= s.At.Y && s.At.Y < 453);
        EXPECT_EQ(HitTest(s.At.X, s.At.Y), s.Sticker);
    }
}

// The marks cover only their bounds and leave the canvas as painting leaves it.
TEST(StickerCursorTest, MarksStayInTheirBoundsAndRestoreTheColors) {
    const std::vector<TStickerSpot> spots = SpotsOfView(0);
    RecordingCanvas canvas;
    PaintStickerCursor(canvas, spots.front());
    PaintStickerPick(canvas, spots.front());
    const TRect bounds = StickerMarkBounds(spots.front());
    for (const RecordingCanvas::Call& call : canvas.Rectangles()) {
        EXPECT_GE(call.points[0].X, bounds.Left);
        EXPECT_GE(call.points[0].Y, bounds.Top);
        EXPECT_LE(call.points[1].X, bounds.Right);
        EXPECT_LE(call.points[1].Y, bounds.Bottom);
        EXPECT_NE(call.fill, WhiteColor) << "white is see-through";
        EXPECT_NE(call.pen, WhiteColor);
    }
    EXPECT_EQ(canvas.Pen(), BlackColor);
    EXPECT_EQ(canvas.Fill(), BackColor);
}

} // namespace
