// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "RecordingCanvas.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "render/Painting.h"
#include "render/StartUp.h"
#include "render/StickerGrid.h"
#include "render/ViewRotation.h"
#include "render/Visibility.h"

#include <gtest/gtest.h>

namespace {

class StickerGridTest : public ::testing::Test {
protected:
    void SetUp() override { View(0); }

    // The start view, or turned about the vertical axis, painted.
    static void View(int turnedDegrees) {
        StartFreshCube();
        if (turnedDegrees != 0)
            RotateViewY(static_cast<std::int8_t>(turnedDegrees));
        ProjectCubeBox();
        RecordingCanvas canvas;
        PaintCube(canvas, 482, 453);
    }

    static TFaceletRef Sticker(int number) {
        return *FindFace(GameState.Cube, [number](const TCubie&, const TFaceletRef& f) {
            return f.Facelet == number;
        });
    }

    static TPoint Centre(const TFaceletRef& s) {
        const TRect& r = GameState.Cube[s.Z][s.Y][s.X].FaceRects[s.Face];
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    // Every sticker of the sides in sight.
    static std::vector<TFaceletRef> InSight() {
        std::vector<TFaceletRef> all;
        ForEachFace(GameState.Cube, [&](const TCubie& c, const TFaceletRef& f) {
            if (c.Outer[f.Face] && FaceNumberVisible(c.FaceIds[f.Face]))
                all.push_back(f);
        });
        return all;
    }
};

// The start view's picture: side 2 lies bottom left with 34 at its top left corner, its rows
// level; side 3 above it, 2 at its top left; side 4 on the right stands on a corner, with 8
// at the top, 41 at the left and 53 at the bottom, its columns running from 8 down to the
// right. Side 1 (behind 2 and 3) and side 6 (left of 2 and 3) are out of sight.
TEST_F(StickerGridTest, PlacesAndStepsOfTheStartView) {
    EXPECT_EQ(GridPlaceOf(Sticker(28)).Row, 2);
    EXPECT_EQ(GridPlaceOf(Sticker(28)).Column, 2);
    const struct {
        int from;
        TArrow arrow;
        int to; // 0: an edge with its side out of sight
        bool crossed;
    } cases[] = {
        {34, TArrow::Right, 37, false}, {34, TArrow::Down, 42, false},
        {34, TArrow::Left, 0, false},   {34, TArrow::Up, 35, true},
        {2, TArrow::Up, 0, false},      {41, TArrow::Right, 46, false},
        {41, TArrow::Up, 26, false},    {41, TArrow::Down, 39, true},
        {41, TArrow::Left, 40, true},
    };
    for (const auto& c : cases) {
        const std::optional<TGridStep> step = GridStep(Sticker(c.from), c.arrow);
        EXPECT_EQ(step ? int(step->Sticker.Facelet) : 0, c.to) << c.from << " " << int(c.arrow);
        if (step) {
            EXPECT_EQ(step->CrossedEdge, c.crossed) << c.from;
        }
    }
}

// The numbers as said and the arrows agree with the picture: along a side, Right and Down
// go one column right or one row down, and the sticker lies further right or lower on
// screen; past the edge, the same cubie's sticker on the side beside, in sight.
TEST_F(StickerGridTest, ArrowsFollowTheNumbersAndThePicture) {
    for (int turned : {0, 30, 60, 90, -30}) { // no side edge-on
        View(turned);
        int crossings = 0;
        for (const TFaceletRef& s : InSight()) {
            const TGridPlace at = GridPlaceOf(s);
            ASSERT_TRUE(at.Row >= 1 && at.Row <= 3 && at.Column >= 1 && at.Column <= 3);
            for (TArrow arrow : {TArrow::Left, TArrow::Right, TArrow::Up, TArrow::Down}) {
                const std::optional<TGridStep> step = GridStep(s, arrow);
                const bool alongRow = arrow == TArrow::Left || arrow == TArrow::Right;
                const int forward = arrow == TArrow::Right || arrow == TArrow::Down ? 1 : -1;
                const int edge = forward > 0 ? 3 : 1;
                const bool atEdge = (alongRow ? at.Column : at.Row) == edge;
                if (!step) {
                    EXPECT_TRUE(atEdge) << "turned " << turned << ", " << int(s.Facelet);
                    continue;
                }
                const TFaceletRef& n = step->Sticker;
                EXPECT_EQ(step->CrossedEdge, atEdge);
                if (step->CrossedEdge) {
                    ++crossings;
                    EXPECT_TRUE(n.Z == s.Z && n.Y == s.Y && n.X == s.X && n.Face != s.Face);
                    EXPECT_TRUE(FaceNumberVisible(GameState.Cube[n.Z][n.Y][n.X].FaceIds[n.Face]));
                    continue;
                }
                const TGridPlace to = GridPlaceOf(n);
                EXPECT_EQ(n.Face, s.Face);
                EXPECT_EQ(to.Row, at.Row + (alongRow ? 0 : forward)) << int(s.Facelet);
                EXPECT_EQ(to.Column, at.Column + (alongRow ? forward : 0)) << int(s.Facelet);
                const TPoint a = Centre(s), b = Centre(n);
                if (alongRow)
                    EXPECT_GT((b.X - a.X) * forward, 0)
                        << "turned " << turned << ", " << int(s.Facelet);
                else
                    EXPECT_GT((b.Y - a.Y) * forward, 0)
                        << "turned " << turned << ", " << int(s.Facelet);
            }
        }
        EXPECT_GT(crossings, 0) << "turned " << turned;
    }
}

} // namespace
