// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/Solved.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"

TColor FaceColorOf(int face) {
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                if (Cube[z][y][x].Outer[face])
                    return Cube[z][y][x].Colors[face];
    return 0;
}

bool IsSolved() {
    TArray<TColor, 1, 6> reference;
    for (int f = 1; f <= 6; ++f)
        reference[f] = FaceColorOf(f);
    bool solved = true;
    ForEachFace(Cube, [&](const TCubie& c, const TFaceletRef& face) {
        if (c.Outer[face.Face] && c.Colors[face.Face] != reference[face.Face])
            solved = false;
    });
    return solved;
}
