// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Any bytes given to the loader: a record that passes the check must be safe to show, pick
// on and turn; one that fails must leave the game as it was.
#include "model/GameState.h"
#include "model/Solved.h"
#include "model/Turns.h"
#include "render/Canvas.h"
#include "render/Painting.h"
#include "render/Picking.h"
#include "render/StartUp.h"
#include "render/ViewRotation.h"
#include "render/Visibility.h"
#include "storage/SavedCube.h"

#include <cstdlib>

namespace {

// Reads every point, so that a bad one is noticed.
class ReadingCanvas final : public TCanvas {
public:
    void SetPenColor(TColor) override {}
    void SetFillColor(TColor) override {}
    void Rectangle(int, int, int, int) override {}
    void Polygon(const TPoint* points, int count) override {
        for (int i = 0; i < count; ++i)
            sum += points[i].X ^ points[i].Y;
    }
    long sum = 0;
};

void StartGame() {
    StartFreshCube();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartGame();
    if (size < SavedCubeSize)
        return 0; // refused before reading: fewer bytes than one record
    // Taken before the load, so that a refused record that changed anything is caught.
    const TCubeArray cubeBefore = GameState.Cube;
    const TCubie boxBefore = GameState.CubeBox;
    const Byte difficultyBefore = GameState.Difficulty;
    if (ApplySavedCube(TConstSavedCubeImage(data, SavedCubeSize))) {
        if (!(GameState.Cube == cubeBefore) || !(GameState.CubeBox == boxBefore) ||
            GameState.Difficulty != difficultyBefore)
            std::abort();
        return 0;
    }

    ReadingCanvas canvas;
    ProjectCubeBox();
    PaintCube(canvas, 482, 453);
    for (int y = 0; y < 453; y += 37)
        for (int x = 0; x < 482; x += 41) {
            const TFaceletRef a = HitTest(x, y);
            const TFaceletRef b = HitTest(x + 13, y + 7);
            if (a.Z != 0 && b.Z != 0)
                DoMove(b, a, 0);
        }
    DoMove({}, {}, MakeMove(static_cast<Byte>(1 + data[0] % 12), data[1] % 2 ? 1 : 255));
    RotateViewX(static_cast<std::int8_t>(data[2]));
    RotateViewY(static_cast<std::int8_t>(data[3]));
    PaintCube(canvas, 482, 453);
    IsSolved();
    return 0;
}
