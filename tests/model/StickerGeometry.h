// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/GameState.h"

#include <array>
#include <map>
#include <vector>

// Where each sticker lies in space, worked out from the cube indexes alone: the cubie's
// centre (2 per index step, the core at 0) plus the outward normal of its face.
struct StickerPlace {
    int z, y, x, face;
    int number;
    std::array<int, 3> at; // (x, y, z)
};

inline std::array<int, 3> FaceNormal(int face) {
    switch (face) {
    case 1:
        return {0, 0, -1};
    case 2:
        return {0, 0, 1};
    case 3:
        return {0, -1, 0};
    case 4:
        return {1, 0, 0};
    case 5:
        return {0, 1, 0};
    default:
        return {-1, 0, 0};
    }
}

inline std::vector<StickerPlace> AllStickers() {
    std::vector<StickerPlace> all;
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                for (int f = 1; f <= 6; ++f)
                    if (GameState.Cube[z][y][x].Outer[f]) {
                        const auto n = FaceNormal(f);
                        all.push_back(
                            {z,
                             y,
                             x,
                             f,
                             GameState.Cube[z][y][x].Facelet[f],
                             {2 * (x - 2) + n[0], 2 * (y - 2) + n[1], 2 * (z - 2) + n[2]}});
                    }
    return all;
}

// Gives every sticker a colour of its own: its number.
inline void NumberColors() {
    for (const StickerPlace& s : AllStickers())
        GameState.Cube[s.z][s.y][s.x].Colors[s.face] = static_cast<TColor>(s.number);
}

// The colour at each place in space.
inline std::map<std::array<int, 3>, TColor> ColorsByPlace() {
    std::map<std::array<int, 3>, TColor> colours;
    for (const StickerPlace& s : AllStickers())
        colours[s.at] = GameState.Cube[s.z][s.y][s.x].Colors[s.face];
    return colours;
}
