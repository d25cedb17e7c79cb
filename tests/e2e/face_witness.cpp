// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// What the screen must show after one face letter on the solved cube seen at given view
// angles, from the words of the README alone: the letter names a side as the cube is seen
// (the front faces the viewer most, up is the side above it on screen, right the one to its
// right), and turns it a quarter clockwise as seen facing it, Shift the other way; so on a
// clockwise F the left side's colour comes onto the top row next to the front, the top's onto
// the right column, the right's onto the bottom row and the bottom's onto the left column.
// Prints one line per visible sticker as sticker_centres does (centre, colour RRGGBB, number).
// Usage: face_witness A1 A2 A3 [LETTER | shift+LETTER] [--reference]
//   With --reference the turn is the tests' reference cube's own TurnSide instead, so that
//   the two can be compared: the reference's handedness checked against the screen's.
//   With --sides, prints the sides as seen instead: F B U D L R.
#include "../reference/ReferenceCube.h"
#include "../reference/ReferencePicture.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

reference::Vec Seen(int side, const TArray<Extended, 1, 3>& angles) {
    const reference::Direction n = reference::Normals[side];
    const reference::Vec o = reference::Turn({0, 0, 0}, angles);
    const reference::Vec p = reference::Turn({double(n.x), double(n.y), double(n.z)}, angles);
    return {p.x - o.x, p.y - o.y, p.z - o.z};
}

int Opposite(int side) {
    const reference::Direction n = reference::Normals[side];
    return reference::SideOf({-n.x, -n.y, -n.z});
}

struct Sides {
    int front = 0, back = 0, up = 0, down = 0, left = 0, right = 0;
};

// The side among candidates that scores most; 0 when two come too close to tell (a view
// where the words would not decide).
template <typename Score>
int Most(const std::vector<int>& candidates, Score score) {
    int best = 0;
    double first = -3, second = -3;
    for (int s : candidates) {
        const double v = score(s);
        if (v > first) {
            second = first;
            first = v;
            best = s;
        } else if (v > second) {
            second = v;
        }
    }
    return first - second > 0.05 ? best : 0;
}

// Screen x to the right, y downward, z toward the viewer.
Sides SeenSides(const TArray<Extended, 1, 3>& angles) {
    Sides v;
    std::vector<int> all{1, 2, 3, 4, 5, 6};
    v.front = Most(all, [&](int s) { return Seen(s, angles).z; });
    if (v.front == 0)
        return {};
    v.back = Opposite(v.front);
    std::vector<int> around;
    for (int s : all)
        if (s != v.front && s != v.back)
            around.push_back(s);
    v.up = Most(around, [&](int s) { return -Seen(s, angles).y; });
    if (v.up == 0)
        return {};
    v.down = Opposite(v.up);
    std::vector<int> sides;
    for (int s : around)
        if (s != v.up && s != v.down)
            sides.push_back(s);
    v.right = Most(sides, [&](int s) { return Seen(s, angles).x; });
    v.left = v.right == 0 ? 0 : Opposite(v.right);
    return v.right == 0 ? Sides{} : v;
}

int Along(const reference::Sticker& s, int side) {
    const reference::Direction n = reference::Normals[side];
    return s.x * n.x + s.y * n.y + s.z * n.z;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    TArray<Extended, 1, 3> angles{};
    for (int i = 0; i < 3; ++i)
        angles[i + 1] = std::atof(argv[i + 1]);
    std::string letter;
    bool useReference = false, printSides = false;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reference") == 0)
            useReference = true;
        else if (std::strcmp(argv[i], "--sides") == 0)
            printSides = true;
        else
            letter = argv[i];
    }
    const bool clockwise = letter.rfind("shift+", 0) != 0;
    const char name = letter.empty() ? 0 : char(std::toupper(letter.back()));
    const Sides v = SeenSides(angles);
    if (v.front == 0) {
        std::fprintf(stderr, "face_witness: at these angles two sides are alike\n");
        return 3;
    }
    if (printSides) {
        std::printf("%d %d %d %d %d %d\n", v.front, v.back, v.up, v.down, v.left, v.right);
        return 0;
    }
    // The side, the one above it and the one to its right, as seen facing it.
    int side = 0, top = 0, right = 0;
    switch (name) {
    case 'F':
        side = v.front, top = v.up, right = v.right;
        break;
    case 'B':
        side = v.back, top = v.up, right = v.left;
        break;
    case 'L':
        side = v.left, top = v.up, right = v.front;
        break;
    case 'R':
        side = v.right, top = v.up, right = v.back;
        break;
    case 'U':
        side = v.up, top = v.back, right = v.right;
        break;
    case 'D':
        side = v.down, top = v.front, right = v.right;
        break;
    default:
        break;
    }
    reference::Cube cube;
    if (useReference && side != 0)
        cube.TurnSide(side, clockwise);
    TCubie box;
    TCubeArray records = reference::Records(cube, 23, box);
    if (!useReference && side != 0) {
        const int bottom = Opposite(top), left = Opposite(right);
        // Around the side, clockwise as seen facing it: top, right, bottom, left.
        const int ring[4] = {top, right, bottom, left};
        for (int n = 1; n <= cube.Count(); ++n) {
            const reference::Sticker& s = cube[n];
            if (Along(s, side) != 1 || s.side == side)
                continue;
            for (int k = 0; k < 4; ++k)
                if (ring[k] == s.side) {
                    const int from = ring[clockwise ? (k + 3) % 4 : (k + 1) % 4];
                    records[s.z + 2][s.y + 2][s.x + 2].Colors[s.side] = reference::Colors[from];
                }
        }
    }
    box.Angles = angles;
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                records[z][y][x].Angles = angles;
    reference::PrintStickerCentres(records, box);
    return 0;
}
