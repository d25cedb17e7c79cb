// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Prints, for the cube at start-up, one line per visible sticker: the centre of its hit
// rectangle in window pixels, its colour as RRGGBB and its number. Given turn codes (such as
// 0xFF04), the colours are those after these turns.
#include "model/Construction.h"
#include "model/GameState.h"
#include "model/LayerTables.h"
#include "model/Turns.h"
#include "render/Painting.h"
#include "render/Visibility.h"

#include <cstdio>
#include <cstdlib>

namespace {

class NullCanvas final : public TCanvas {
public:
    void SetPenColor(TColor) override {}
    void SetFillColor(TColor) override {}
    void Rectangle(int, int, int, int) override {}
    void Polygon(const TPoint*, int) override {}
};

} // namespace

int main(int argc, char** argv) {
    BuildCube();
    ProjectCubeBox();
    BuildLayers();
    CubeReady = true;
    for (int i = 1; i < argc; ++i)
        DoMove({}, {}, static_cast<TMove>(std::strtol(argv[i], nullptr, 0)));
    NullCanvas canvas;
    PaintCube(canvas, 482, 453);
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                for (int f = 1; f <= 6; ++f) {
                    const TCubie& C = Cube[z][y][x];
                    if (!C.Outer[f] || !FaceVisible[f])
                        continue;
                    const TRect& r = C.FaceRects[f];
                    const TColor c = C.Colors[f];
                    std::printf("%d %d %02X%02X%02X %d\n", (r.Left + r.Right) / 2,
                                (r.Top + r.Bottom) / 2, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF,
                                C.Facelet[f]);
                }
    return 0;
}
