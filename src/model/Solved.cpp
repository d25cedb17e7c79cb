// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/Solved.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"

#include <optional>

// Tests the cube against itself, not a fixed colour scheme: the first outer sticker found on each
// side sets that side's reference colour. IsSolved gathers all six references before comparing.
TColor FaceColorOf(int face) {
    const std::optional<TFaceletRef> first =
        FindFace(GameState.Cube, [face](const TCubie& c, const TFaceletRef& ref) {
            return ref.Face == face && c.Outer[face];
        });
    return first ? GameState.Cube[first->Z][first->Y][first->X].Colors[face] : 0;
}

bool IsSolved() {
    TArray<TColor, 1, 6> reference;
    for (int f = 1; f <= 6; ++f)
        reference[f] = FaceColorOf(f);
    bool solved = true;
    ForEachFace(GameState.Cube, [&](const TCubie& c, const TFaceletRef& face) {
        // Faces inside the cube are skipped, so their colours never count against it.
        if (c.Outer[face.Face] && c.Colors[face.Face] != reference[face.Face])
            solved = false;
    });
    return solved;
}
