// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// The cube as the tests model it on their own, apart from the game's code: 54 stickers, each
// with a place (its cubie's indexes and the side it lies on) and a colour, turned by rotating
// places a quarter turn about an axis. Its records are the game's types, filled here, so that
// the reference painter can draw them.

#include "ReferencePicture.h"

#include "model/Types.h"

#include <array>
#include <vector>

namespace reference {

// The first new cube of a run scrambles these layers, each in direction 1 (the game's
// generator from its fixed seed, written out).
inline constexpr int FirstScramble[25] = {1,  1, 10, 3,  4, 8, 4, 2, 5,  5, 1, 6, 1,
                                          10, 1, 4,  11, 5, 9, 4, 8, 10, 8, 4, 2};

inline constexpr TColor Colors[7] = {0, 0xFFFF00, 0xF0FBFF, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFF0000};

// A side by its outward direction: side 1 is z-, 2 z+, 3 y-, 4 x+, 5 y+, 6 x-.
struct Direction {
    int x, y, z;
};
inline constexpr Direction Normals[7] = {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}, {0, -1, 0},
                                         {1, 0, 0}, {0, 1, 0},  {-1, 0, 0}};

inline int SideOf(Direction d) {
    for (int s = 1; s <= 6; ++s)
        if (Normals[s].x == d.x && Normals[s].y == d.y && Normals[s].z == d.z)
            return s;
    return 0;
}

struct Sticker {
    int x, y, z; // -1, 0 or 1 along each axis
    int side;
    TColor colour;
};

// What each layer holds and, from the layer tables as written, where a quarter turn in
// direction 255 carries the colour of the first sticker of its ring: to the fourth.
struct LayerSlice {
    char axis; // 'x', 'y' or 'z'
    int slice; // -1, 0, 1
    int first, fourth;
};
inline constexpr LayerSlice Layers[13] = {{},
                                          {'x', -1, 2, 34},
                                          {'x', 0, 5, 37},
                                          {'x', 1, 7, 39},
                                          {'z', 1, 41, 54},
                                          {'z', 0, 26, 33},
                                          {'z', -1, 8, 21},
                                          {'y', -1, 8, 39},
                                          {'y', 0, 13, 45},
                                          {'y', 1, 20, 52},
                                          {'z', -1, 2, 8},
                                          {'z', 0, 22, 26},
                                          {'z', 1, 35, 41}};

class Cube {
public:
    // The solved cube: stickers numbered cubie by cubie (z slowest, x fastest), sides 1..6.
    Cube() {
        m_stickers.push_back({});
        for (int z = -1; z <= 1; ++z)
            for (int y = -1; y <= 1; ++y)
                for (int x = -1; x <= 1; ++x)
                    for (int s = 1; s <= 6; ++s) {
                        const Direction n = Normals[s];
                        if ((n.x && n.x == x) || (n.y && n.y == y) || (n.z && n.z == z))
                            m_stickers.push_back({x, y, z, s, Colors[s]});
                    }
    }

    const Sticker& operator[](int number) const { return m_stickers[number]; }
    int Count() const { return static_cast<int>(m_stickers.size()) - 1; }

    // A quarter turn of layer 1..12 in direction 1 or 255.
    void Turn(int layer, int direction) {
        const LayerSlice& spec = Layers[layer];
        // The sense that carries the ring's first sticker onto its fourth for direction 255.
        int sense = 1;
        if (!Lands(spec, 1, m_stickers[spec.first], m_stickers[spec.fourth]))
            sense = -1;
        if (direction == 1)
            sense = -sense;
        Rotate(spec.axis, spec.slice, sense);
    }

    // A drag from sticker press to sticker release, as a player makes it: on one side and in
    // one row or column of it, the slice through both turns a quarter, the way that moves the
    // pressed sticker toward the released one. False, and nothing turned, for any other pair.
    bool Drag(int press, int release) {
        const Sticker& a = m_stickers[press];
        const Sticker& b = m_stickers[release];
        if (a.side != b.side)
            return false;
        const int along[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
        const Direction n = Normals[a.side];
        const int normal[3] = {n.x, n.y, n.z};
        int moving = -1;
        for (int i = 0; i < 3; ++i)
            if (along[i] != 0) {
                if (moving >= 0)
                    return false;
                moving = i;
            }
        if (moving < 0)
            return false;
        int axis = 0;
        while (axis == moving || normal[axis] != 0)
            ++axis;
        // Where the pressed sticker lies, and how it moves under a turn of sense 1 about the
        // axis (the rotation of Rotated: x: y to z; y: z to x; z: x to y).
        const double at[3] = {a.x + n.x / 2.0, a.y + n.y / 2.0, a.z + n.z / 2.0};
        const double velocity[3][3] = {{0, -at[2], at[1]}, {at[2], 0, -at[0]}, {-at[1], at[0], 0}};
        const int sense = velocity[axis][moving] * along[moving] > 0 ? 1 : -1;
        const int position[3] = {a.x, a.y, a.z};
        Rotate("xyz"[axis], position[axis], sense);
        return true;
    }

    // A quarter turn of a side's outer layer, clockwise as seen facing the side, or back.
    void TurnSide(int side, bool clockwise) {
        const Direction n = Normals[side];
        const char axis = n.x ? 'x' : n.y ? 'y' : 'z';
        const int outward = n.x + n.y + n.z;
        // The frame is x right, y down, z toward the viewer: left-handed as seen, so clockwise
        // seen from outside is a positive turn about the outward normal.
        Rotate(axis, outward, clockwise ? outward : -outward);
    }

    // A quarter turn of the slice at slice (-1, 0, 1) along axis, in sense 1 or -1.
    void Rotate(char axis, int slice, int sense) {
        std::vector<Sticker> turned = m_stickers;
        for (int n = 1; n <= Count(); ++n) {
            const Sticker& s = m_stickers[n];
            if (Along(axis, s.x, s.y, s.z) != slice)
                continue;
            const Sticker moved = Rotated(axis, sense, s);
            turned[NumberAt(moved)].colour = s.colour;
        }
        m_stickers = turned;
    }

private:
    static int Along(char axis, int x, int y, int z) {
        return axis == 'x' ? x : axis == 'y' ? y : z;
    }

    static Sticker Rotated(char axis, int sense, const Sticker& s) {
        const Direction n = Normals[s.side];
        auto turn = [axis, sense](int& x, int& y, int& z) {
            int a = 0, b = 0;
            int *p = nullptr, *q = nullptr;
            if (axis == 'x')
                p = &y, q = &z;
            else if (axis == 'y')
                p = &z, q = &x;
            else
                p = &x, q = &y;
            a = *p, b = *q;
            *p = -sense * b;
            *q = sense * a;
        };
        Sticker r = s;
        turn(r.x, r.y, r.z);
        Direction d = n;
        turn(d.x, d.y, d.z);
        r.side = SideOf(d);
        return r;
    }

    static bool Lands(const LayerSlice& spec, int sense, const Sticker& from, const Sticker& to) {
        const Sticker r = Rotated(spec.axis, sense, from);
        return r.x == to.x && r.y == to.y && r.z == to.z && r.side == to.side;
    }

    int NumberAt(const Sticker& place) const {
        for (int n = 1; n <= Count(); ++n) {
            const Sticker& s = m_stickers[n];
            if (s.x == place.x && s.y == place.y && s.z == place.z && s.side == place.side)
                return n;
        }
        return 0;
    }

    std::vector<Sticker> m_stickers;
};

// The first sticker whose colour differs between the reference cube and the game's cube
// records, or 0 when every one of the 54 is the same.
inline int FirstDifference(const Cube& cube, const TCubeArray& records) {
    for (int n = 1; n <= cube.Count(); ++n) {
        const Sticker& s = cube[n];
        const TCubie& c = records[s.z + 2][s.y + 2][s.x + 2];
        if (c.Facelet[s.side] != n || c.Colors[s.side] != s.colour)
            return n;
    }
    return 0;
}

// The records of a cube of half-edge size and the gap size / 5, seen at the default angles,
// with the reference cube's colours: what the painter needs.
inline TCubeArray Records(const Cube& cube, int size, TCubie& box) {
    const int gap = size / 5;
    const double centres[3] = {-static_cast<double>(size), static_cast<double>(gap),
                               static_cast<double>(size + 2 * gap)};
    auto fill = [size](TCubie& c, double cx, double cy, double cz) {
        static constexpr int signs[9][3] = {{0, 0, 0},  {-1, -1, -1}, {1, -1, -1},
                                            {1, 1, -1}, {-1, 1, -1},  {-1, -1, 1},
                                            {1, -1, 1}, {1, 1, 1},    {-1, 1, 1}};
        for (int v = 1; v <= 8; ++v)
            c.Vertices[v] = {2 * cx + signs[v][0] * size, 2 * cy + signs[v][1] * size,
                             2 * cz + signs[v][2] * size};
        c.Angles = {{45, 45, 0}};
        for (int f = 1; f <= 6; ++f) {
            c.FaceIds[f] = static_cast<Byte>(f);
            c.Colors[f] = 0x808080;
        }
    };
    box = TCubie();
    fill(box, 0, 0, 0);
    TCubeArray records{};
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                fill(records[z][y][x], centres[x - 1], centres[y - 1], centres[z - 1]);
    for (int n = 1; n <= cube.Count(); ++n) {
        const Sticker& s = cube[n];
        TCubie& c = records[s.z + 2][s.y + 2][s.x + 2];
        c.Outer[s.side] = 1;
        c.Facelet[s.side] = static_cast<Byte>(n);
        c.Colors[s.side] = s.colour;
    }
    return records;
}

} // namespace reference
