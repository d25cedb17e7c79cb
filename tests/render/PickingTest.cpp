// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "RecordingCanvas.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "render/Painting.h"
#include "render/Picking.h"
#include "render/StartUp.h"

#include <gtest/gtest.h>

namespace {

class PickingTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartFreshCube();
        // The canvas is thrown away. Painting is needed for its side effect: it writes the
        // FaceRects that HitTest reads.
        RecordingCanvas canvas;
        PaintCube(canvas, 482, 453);
    }

    // An all-zero rectangle has equal edges and so holds no point. After this call only the
    // rectangles a test sets itself can be hit.
    static void ClearRectangles() {
        ForEachFace(GameState.Cube,
                    [](TCubie& c, const TFaceletRef& face) { c.FaceRects[face.Face] = {}; });
    }
};

// In the default view the centre of each visible sticker's square picks that sticker.
TEST_F(PickingTest, CentreOfEveryVisibleStickerPicksIt) {
    int stickers = 0;
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                for (int f = 1; f <= 6; ++f) {
                    const TCubie& C = GameState.Cube[z][y][x];
                    // Inner faces and sides turned away cannot be picked, so their rectangles are
                    // left out of the check.
                    if (!C.Outer[f] || !GameState.FaceVisible[f])
                        continue;
                    const TRect& r = C.FaceRects[f];
                    const TFaceletRef self{Byte(z), Byte(y), Byte(x), Byte(f), C.Facelet[f]};
                    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
                    EXPECT_EQ(HitTest(cx, cy), self);
                    // The right and bottom edges lie outside the square. A neighbouring sticker
                    // may be hit there, so the test asks only that it is not this one.
                    EXPECT_NE(HitTest(r.Right, cy), self);
                    EXPECT_NE(HitTest(cx, r.Bottom), self);
                    ++stickers;
                }
    // Three sides in view with 9 stickers each. The count also keeps the test from passing when
    // the loop has skipped everything.
    EXPECT_EQ(stickers, 27);
}

TEST_F(PickingTest, LeftAndTopEdgesAreInsideRightAndBottomOutside) {
    ClearRectangles();
    // The square covers x from 200 to 219 and y from 150 to 169, so (219, 169) is its last pixel.
    GameState.Cube[3][3][3].FaceRects[4] = TRect{200, 150, 220, 170}; // sticker 53
    EXPECT_EQ(HitTest(200, 160).Facelet, 53);
    EXPECT_EQ(HitTest(210, 150).Facelet, 53);
    EXPECT_EQ(HitTest(219, 169).Facelet, 53);
    EXPECT_EQ(HitTest(220, 160), TFaceletRef{});
    EXPECT_EQ(HitTest(210, 170), TFaceletRef{});
    GameState.Cube[3][3][3].FaceRects[4] =
        TRect{205, 160, 205, 160}; // seen edge-on: holds no point
    EXPECT_EQ(HitTest(205, 160), TFaceletRef{});
}

TEST_F(PickingTest, OutsideEveryRectangleIsNoHit) {
    EXPECT_EQ(HitTest(0, 0), TFaceletRef{});
    EXPECT_EQ(HitTest(-5, 400), TFaceletRef{});
}

// With crafted rectangles: hidden sides and inner faces never hit, overlaps go to scan order.
TEST_F(PickingTest, OnlyVisibleStickersHitFirstInScanOrder) {
    ClearRectangles();
    const TRect square{100, 100, 120, 120};
    GameState.Cube[1][1][1].FaceRects[1] = square;                  // sticker 1, side 1 faces away
    GameState.Cube[1][1][1].FaceRects[2] = square;                  // inner face
    GameState.Cube[2][1][3].FaceRects[4] = TRect{90, 90, 111, 111}; // sticker 26, side 4
    GameState.Cube[1][1][3].FaceRects[3] = square; // sticker 7, side 3, earlier in scan
    // The point lies in the squares of stickers 7 and 26. Cubie (1, 1, 3) is scanned before (2, 1,
    // 3), so 7 wins.
    EXPECT_EQ(HitTest(105, 105), (TFaceletRef{1, 1, 3, 3, 7}));
    // 95 is below 100, so only the rectangle starting at 90 holds this point.
    EXPECT_EQ(HitTest(95, 95), (TFaceletRef{2, 1, 3, 4, 26}));
    GameState.Cube[1][1][3].FaceRects[3] = TRect{};
    EXPECT_EQ(HitTest(105, 105), (TFaceletRef{2, 1, 3, 4, 26}));
    // 115 is past the right edge 111 of sticker 26. Only the hidden sticker and the inner face
    // still cover the point, and neither may hit.
    EXPECT_EQ(HitTest(115, 115), TFaceletRef{});
}

} // namespace
