// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <optional>

// The walks over the cube in its scan order: z outermost, then y, then x, each over the
// array's own bounds, and within a cubie its faces 1 to 6.

// visit(cubie, z, y, x) for every cubie.
template <typename Cube, typename Visit>
void ForEachCubie(Cube& cube, Visit&& visit) {
    for (int z = cube.Low; z <= cube.High; ++z)
        for (int y = cube[z].Low; y <= cube[z].High; ++y)
            for (int x = cube[z][y].Low; x <= cube[z][y].High; ++x)
                visit(cube[z][y][x], z, y, x);
}

// The reference to face f of the cubie at (z, y, x), with the sticker number it records.
inline TFaceletRef FaceRef(const TCubie& cubie, int z, int y, int x, int f) {
    return TFaceletRef{static_cast<Byte>(z), static_cast<Byte>(y), static_cast<Byte>(x),
                       static_cast<Byte>(f), cubie.Facelet[f]};
}

// visit(cubie, face reference) for every face of every cubie.
template <typename Cube, typename Visit>
void ForEachFace(Cube& cube, Visit&& visit) {
    ForEachCubie(cube, [&](auto& cubie, int z, int y, int x) {
        for (int f = cubie.Facelet.Low; f <= cubie.Facelet.High; ++f)
            visit(cubie, FaceRef(cubie, z, y, x, f));
    });
}

// The first face in scan order for which found(cubie, face reference) holds.
template <typename Cube, typename Found>
std::optional<TFaceletRef> FindFace(const Cube& cube, Found&& found) {
    for (int z = cube.Low; z <= cube.High; ++z)
        for (int y = cube[z].Low; y <= cube[z].High; ++y)
            for (int x = cube[z][y].Low; x <= cube[z][y].High; ++x) {
                const TCubie& cubie = cube[z][y][x];
                for (int f = cubie.Facelet.Low; f <= cubie.Facelet.High; ++f)
                    if (found(cubie, FaceRef(cubie, z, y, x, f)))
                        return FaceRef(cubie, z, y, x, f);
            }
    return std::nullopt;
}
