// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Prints one line per visible sticker of the cube: the centre of its hit rectangle in window
// pixels, its colour as RRGGBB and its number. The cube is the one at start-up, changed by the
// arguments in order:
//   --scramble N  a new cube scrambled by N turns, the generator going on from before
//   --slider P    the options dialog's size slider moved to P, keeping colours and view
//   CODE          a turn code such as 0xFF04
#include "model/Construction.h"
#include "model/GameState.h"
#include "model/LayerTables.h"
#include "model/Turns.h"
#include "render/NullCanvas.h"
#include "render/Painting.h"
#include "render/Visibility.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Scramble(int turns) {
    BuildCube();
    ProjectCubeBox();
    for (int i = 0; i < turns; ++i)
        DoMove({}, {}, ScrambleMove());
}

} // namespace

int main(int argc, char** argv) {
    BuildCube();
    ProjectCubeBox();
    BuildLayers();
    CubeReady = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scramble") == 0 && i + 1 < argc)
            Scramble(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--slider") == 0 && i + 1 < argc) {
            ResizeCube(std::atoi(argv[++i]));
            ProjectCubeBox();
        } else
            DoMove({}, {}, static_cast<TMove>(std::strtol(argv[i], nullptr, 0)));
    }
    TNullCanvas canvas;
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
