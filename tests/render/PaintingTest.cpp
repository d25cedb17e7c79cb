// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "RecordingCanvas.h"

#include "model/Construction.h"
#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "render/Painting.h"
#include "render/Projection.h"
#include "render/StartUp.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Kind = RecordingCanvas::Kind;

class PaintingTest : public ::testing::Test {
protected:
    void SetUp() override { StartFreshCube(); }
    RecordingCanvas canvas;
};

TEST_F(PaintingTest, NothingIsDrawnOrChangedBeforeTheCubeIsReady) {
    GameState.CubeReady = false;
    const TCubeArray before = GameState.Cube;
    PaintCube(canvas, 482, 453);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(GameState.Cube, before);
}

TEST_F(PaintingTest, ClearsToWhiteThenDrawsWithABlackPen) {
    PaintCube(canvas, 482, 453);
    ASSERT_GE(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0].kind, Kind::Pen);
    EXPECT_EQ(canvas.calls[0].color, WhiteColor);
    EXPECT_EQ(canvas.calls[1].kind, Kind::Rectangle);
    EXPECT_EQ(canvas.calls[1].points, (std::vector<TPoint>{{0, 0}, {482, 453}}));
    EXPECT_EQ(canvas.calls[1].fill, WhiteColor);
    EXPECT_EQ(canvas.calls[2].kind, Kind::Pen);
    EXPECT_EQ(canvas.calls[2].color, BlackColor);
    for (const auto& polygon : canvas.Polygons()) {
        EXPECT_EQ(polygon.pen, BlackColor);
        ASSERT_EQ(polygon.points.size(), 5u);
        EXPECT_EQ(polygon.points.front(), polygon.points.back()); // closed outline
    }
    // The fill colour rests at white between faces.
    EXPECT_EQ(canvas.calls.back().kind, Kind::Fill);
    EXPECT_EQ(canvas.calls.back().color, BackColor);
}

// In the default view only sides 2, 3 and 4 are drawn: all grey inner faces first, then the
// 27 stickers in their colours.
TEST_F(PaintingTest, DefaultViewDrawsInnerFacesBeforeAnySticker) {
    PaintCube(canvas, 482, 453);
    const auto polygons = canvas.Polygons();
    std::size_t firstSticker = polygons.size();
    std::size_t stickers = 0;
    const std::set<TColor> visibleSides = {FaceColors[2], FaceColors[3], FaceColors[4]};
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (polygons[i].fill == GreyColor) {
            EXPECT_LT(i, firstSticker) << "a grey face after a sticker";
        } else {
            EXPECT_TRUE(visibleSides.count(polygons[i].fill)) << std::hex << polygons[i].fill;
            firstSticker = std::min(firstSticker, i);
            ++stickers;
        }
    }
    EXPECT_EQ(stickers, 27u);
    // Inner faces with numbers 2, 3, 4: 27 cubies have 3 each, minus the 27 stickers.
    EXPECT_EQ(polygons.size() - stickers, 27u * 3 - 27);
}

// Sticker polygons come in memory order, each filled by the corners of its face.
TEST_F(PaintingTest, StickersFollowMemoryOrder) {
    // Each sticker painted in a colour of its own, to read the order back from the canvas.
    ForEachFace(GameState.Cube, [](TCubie& c, const TFaceletRef& face) {
        if (c.Outer[face.Face])
            c.Colors[face.Face] = 0x010000u * face.Facelet;
    });
    PaintCube(canvas, 482, 453);
    std::vector<int> order;
    for (const auto& polygon : canvas.Polygons())
        if (polygon.fill != GreyColor)
            order.push_back(static_cast<int>(polygon.fill >> 16));
    // Sides 2, 3 and 4 of cubies z, y, x = 1..3, x fastest.
    EXPECT_EQ(order, (std::vector<int>{2,  5,  7,  8,  13, 20, 22, 24, 25, 26, 28, 32, 34, 35,
                                       37, 38, 39, 40, 41, 42, 44, 45, 46, 47, 50, 52, 53}));
}

TEST_F(PaintingTest, HitRectanglesAreRewrittenForEveryFace) {
    const TRect marker{-999, -999, -999, -999};
    ForEachFace(GameState.Cube,
                [&](TCubie& c, const TFaceletRef& face) { c.FaceRects[face.Face] = marker; });
    PaintCube(canvas, 482, 453);
    ForEachFace(GameState.Cube, [&](const TCubie& c, const TFaceletRef& face) {
        EXPECT_NE(c.FaceRects[face.Face], marker)
            << int(face.Z) << int(face.Y) << int(face.X) << int(face.Face);
    });
    // Face 1 of Cube[1][1][1] faces away, yet it has its rectangle at the start angles: the
    // 32-pixel square around the mean (129, 69) of its corners, the first at (102, 53).
    EXPECT_FALSE(GameState.FaceVisible[1]);
    EXPECT_EQ(GameState.Cube[1][1][1].FaceRects[1], (TRect{113, 53, 145, 85}));
}

TEST_F(PaintingTest, OutOfRangeFaceNumbersAreNotDrawn) {
    GameState.Cube[3][1][3].FaceIds[4] = 200;
    PaintCube(canvas, 482, 453);
    EXPECT_EQ(canvas.Polygons().size(), 27u * 3 - 1);
}

struct RectCase {
    TPoint a, b, c, d;
    TRect rect;
};

class FaceRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(FaceRectTest, SquareAroundTheMeanOfTheCorners) {
    const RectCase& r = GetParam();
    EXPECT_EQ(FaceRect(r.a, r.b, r.c, r.d), r.rect);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceRectTest,
    ::testing::Values(RectCase{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0, 10, 10}},
                      RectCase{{10, 0}, {0, 0}, {0, 10}, {10, 10}, {0, 0, 10, 10}},
                      RectCase{{0, 0}, {10, 0}, {10, 1}, {0, 1}, {5, 0, 5, 0}}, // edge-on
                      // Half-widths of 2 and 1 across: the first is a square, the second
                      // too thin, whichever way it lies.
                      RectCase{{0, 0}, {4, 0}, {4, 10}, {0, 10}, {-1, 2, 5, 8}},
                      RectCase{{0, 0}, {10, 0}, {10, 4}, {0, 4}, {2, -1, 8, 5}},
                      RectCase{{0, 0}, {2, 0}, {2, 10}, {0, 10}, {1, 5, 1, 5}},
                      RectCase{{-10, -10}, {-2, -10}, {-2, -2}, {-10, -2}, {-10, -10, -2, -2}}));

TEST(MidpointTest, TruncatesTowardZero) {
    EXPECT_EQ(Midpoint({-3, 5}, {-2, 6}), (TPoint{-2, 5}));
    EXPECT_EQ(Midpoint({3, -5}, {2, -6}), (TPoint{2, -5}));
}

} // namespace
