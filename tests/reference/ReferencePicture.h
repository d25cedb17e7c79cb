// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// A small painter of the tests' own, written apart from the game's: it projects the records in
// double precision with three plain rotations and tells, for a point of the window, which
// colour the painter's order of the faces leaves there. It reads the records only.

#include "model/Types.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace reference {

struct Vec {
    double x, y, z;
};

// Turned by -a1 about x, -a2 about y, -a3 about z (degrees), then shifted by 1 on each axis.
inline Vec Turn(Vec p, const TArray<Extended, 1, 3>& angles) {
    const double k = 3.14159265358979323846 / 180;
    const double a1 = static_cast<double>(angles[1]) * k, a2 = static_cast<double>(angles[2]) * k,
                 a3 = static_cast<double>(angles[3]) * k;
    Vec q{p.x, std::cos(a1) * p.y + std::sin(a1) * p.z, -std::sin(a1) * p.y + std::cos(a1) * p.z};
    q = {std::cos(a2) * q.x - std::sin(a2) * q.z, q.y, std::sin(a2) * q.x + std::cos(a2) * q.z};
    q = {std::cos(a3) * q.x + std::sin(a3) * q.y, -std::sin(a3) * q.x + std::cos(a3) * q.y, q.z};
    return {q.x + 1, q.y + 1, q.z + 1};
}

inline Vec Corner(const TCubie& c, int v) {
    return {static_cast<double>(c.Vertices[v].X), static_cast<double>(c.Vertices[v].Y),
            static_cast<double>(c.Vertices[v].Z)};
}

// The corners of each side of a cubie, in the order the sides are filled.
inline constexpr int Corners[7][4] = {{0, 0, 0, 0}, {1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                      {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};

// Which sides of the whole cube face the viewer, from the box alone.
inline std::vector<bool> SidesFacing(const TCubie& box) {
    std::vector<bool> facing(7, false);
    for (int f = 1; f <= 6; ++f) {
        double sum = 0;
        for (int v : Corners[f])
            sum += Turn(Corner(box, v), box.Angles).z;
        facing[f] = sum > 0;
    }
    return facing;
}

struct Quad {
    double x[4], y[4];
    TColor colour;
    int facelet; // 0 for an inner face
};

// Every face the painter fills, in the order it fills them: inner faces, then stickers.
inline std::vector<Quad> FilledFaces(const TCubeArray& cube, const std::vector<bool>& facing) {
    std::vector<Quad> quads;
    for (int pass = 0; pass <= 1; ++pass)
        for (int z = 1; z <= 3; ++z)
            for (int y = 1; y <= 3; ++y)
                for (int x = 1; x <= 3; ++x) {
                    const TCubie& c = cube[z][y][x];
                    for (int f = 1; f <= 6; ++f) {
                        const int side = c.FaceIds[f];
                        if (side < 1 || side > 6 || !facing[side] || c.Outer[f] != pass)
                            continue;
                        Quad q{};
                        for (int i = 0; i < 4; ++i) {
                            const Vec p = Turn(Corner(c, Corners[f][i]), c.Angles);
                            q.x[i] = std::trunc(p.x + 150);
                            q.y[i] = std::trunc(p.y + 150);
                        }
                        q.colour = c.Colors[f];
                        q.facelet = c.Outer[f] ? c.Facelet[f] : 0;
                        quads.push_back(q);
                    }
                }
    return quads;
}

inline bool Inside(const Quad& q, double px, double py) {
    bool in = false;
    for (int i = 0, j = 3; i < 4; j = i++)
        if ((q.y[i] > py) != (q.y[j] > py) &&
            px < (q.x[j] - q.x[i]) * (py - q.y[i]) / (q.y[j] - q.y[i]) + q.x[i])
            in = !in;
    return in;
}

inline double EdgeDistance(const Quad& q, double px, double py) {
    double best = 1e9;
    for (int i = 0, j = 3; i < 4; j = i++) {
        const double dx = q.x[i] - q.x[j], dy = q.y[i] - q.y[j];
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((px - q.x[j]) * dx + (py - q.y[j]) * dy) / len2 : 0;
        t = std::fmax(0, std::fmin(1, t));
        best = std::fmin(best, std::hypot(px - (q.x[j] + t * dx), py - (q.y[j] + t * dy)));
    }
    return best;
}

// The colour at the pixel (px, py), or nothing where an outline passes too near to be sure.
inline std::optional<TColor> ColorAt(const std::vector<Quad>& quads, int px, int py) {
    const double cx = px + 0.5, cy = py + 0.5;
    int top = -1;
    for (int i = 0; i < static_cast<int>(quads.size()); ++i)
        if (Inside(quads[i], cx, cy))
            top = i;
    for (int i = top < 0 ? 0 : top; i < static_cast<int>(quads.size()); ++i)
        if (EdgeDistance(quads[i], cx, cy) < 2.5)
            return std::nullopt;
    return top < 0 ? TColor{0xFFFFFF} : quads[top].colour;
}

// The centre of a sticker as the hit rectangles place it: the mean of its four corners.
inline void Centre(const Quad& q, int& px, int& py) {
    px = static_cast<int>((q.x[0] + q.x[1] + q.x[2] + q.x[3])) / 4;
    py = static_cast<int>((q.y[0] + q.y[1] + q.y[2] + q.y[3])) / 4;
}

// Prints one line per sticker in sight whose colour can be told at its centre: the centre in
// window pixels, the colour there as RRGGBB and the sticker's number.
inline void PrintStickerCentres(const TCubeArray& records, const TCubie& box) {
    const std::vector<Quad> quads = FilledFaces(records, SidesFacing(box));
    for (const Quad& q : quads) {
        if (q.facelet == 0)
            continue;
        int x = 0, y = 0;
        Centre(q, x, y);
        if (const std::optional<TColor> c = ColorAt(quads, x, y))
            std::printf("%d %d %02X%02X%02X %d\n", x, y, *c & 0xFF, (*c >> 8) & 0xFF,
                        (*c >> 16) & 0xFF, q.facelet);
    }
}

} // namespace reference
