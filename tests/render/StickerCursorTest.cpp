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

TEST(StickerCursorTest, OnlyStickersOfSidesFacingTheViewerCanBeReached) {
    for (int turned : {0, 45, 90}) {
        const std::vector<TStickerSpot> spots = SpotsOfView(turned);
        ASSERT_FALSE(spots.empty());
        for (const TStickerSpot& s : spots) {
            EXPECT_TRUE(FaceNumberVisible(
                GameState.Cube[s.Sticker.Z][s.Sticker.Y][s.Sticker.X].FaceIds[s.Sticker.Face]));
            // Each spot's point picks its sticker.
            EXPECT_EQ(HitTest(s.At.X, s.At.Y), s.Sticker) << int(s.Sticker.Facelet);
        }
    }
    const std::vector<TStickerSpot> turned = SpotsOfView(90);
    for (int hidden : {2, 22, 34, 47}) // on the sides turned away
        EXPECT_TRUE(std::none_of(turned.begin(), turned.end(), [&](const TStickerSpot& s) {
            return s.Sticker.Facelet == hidden;
        })) << hidden;
}

// A loaded cube may be drawn far larger than the window: only the window's pixels are looked
// at, and the search for a point that picks stays short.
TEST(StickerCursorTest, HugeRectanglesAreLookedAtInsideTheWindowOnly) {
    SpotsOfView(0);
    GameState.Cube[1][1][1].FaceRects[3] = TRect{-2000000000, -2000000000, 2000000000, 2000000000};
    std::vector<TStickerSpot> spots;
    PickableStickers(spots, 482, 453);
    ASSERT_FALSE(spots.empty());
    for (const TStickerSpot& s : spots) {
        EXPECT_TRUE(0 <= s.At.X && s.At.X < 482 && 0 <= s.At.Y && s.At.Y < 453);
        EXPECT_EQ(HitTest(s.At.X, s.At.Y), s.Sticker);
    }
}

// The marks paint no see-through white and leave the canvas as painting leaves it.
TEST(StickerCursorTest, MarksPaintNoWhiteAndRestoreTheColors) {
    const std::vector<TStickerSpot> spots = SpotsOfView(0);
    RecordingCanvas canvas;
    PaintStickerCursor(canvas, spots.front());
    PaintStickerPick(canvas, spots.front());
    for (const RecordingCanvas::Call& call : canvas.Rectangles()) {
        EXPECT_NE(call.fill, WhiteColor) << "white is see-through";
        EXPECT_NE(call.pen, WhiteColor);
    }
    EXPECT_EQ(canvas.Pen(), BlackColor);
    EXPECT_EQ(canvas.Fill(), BackColor);
}

} // namespace
