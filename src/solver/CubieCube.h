// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/SideAxes.h"

#include <array>
#include <cstdint>

// The solver's own cube: where each of the 8 corner and 12 edge pieces sits and how it is
// turned, in the game's frame (side 1 is z-, 2 z+, 3 y-, 4 x+, 5 y+, 6 x-). Sides 1 and 2 make
// the axis that the second phase keeps quarter turns of; edges 8..11 are the pieces of the
// middle slice between them.

namespace solver {

inline constexpr int CornerCount = 8;
inline constexpr int EdgeCount = 12;
// 6 sides x {clockwise quarter, half, counter-clockwise quarter}: move = 3 * (side - 1) + power.
inline constexpr int MoveCount = 18;

struct TCubieCube {
    std::array<std::uint8_t, CornerCount> cp{}; // the corner piece at each corner place
    std::array<std::uint8_t, CornerCount> co{}; // 0..2: where its side-1/2 sticker lies
    std::array<std::uint8_t, EdgeCount> ep{};
    std::array<std::uint8_t, EdgeCount> eo{}; // 0..1
    bool operator==(const TCubieCube&) const = default;
};

// A place on the cube: its coordinates -1..1 and the sides its stickers lie on, in a cyclic
// order of the same hand at every corner (the side-1/2 sticker first), and for an edge its
// side-1/2 sticker (or, in the middle slice, its side-3/5 sticker) first.
struct TCornerPlace {
    int x, y, z;
    std::array<int, 3> sides;
};
struct TEdgePlace {
    int x, y, z;
    std::array<int, 2> sides;
};
const std::array<TCornerPlace, CornerCount>& CornerPlaces();
const std::array<TEdgePlace, EdgeCount>& EdgePlaces();

// The solved cube.
TCubieCube SolvedCubie();
// The cube after move (0..17).
TCubieCube Moved(const TCubieCube& cube, int move);
inline int MoveSide(int move) {
    return move / 3 + 1;
}
inline int MovePower(int move) { // 0: clockwise, 1: half, 2: counter-clockwise
    return move % 3;
}
inline int MoveCost(int move) { // in quarter turns
    return move % 3 == 1 ? 2 : 1;
}
// The axes counted from the one the second phase keeps: 0 for sides 1 and 2 (z), 1 for 3 and
// 5 (y), 2 for 4 and 6 (x).
inline int SideAxis(int side) {
    return 2 - SideAxisOf(side).Axis;
}

// Coordinates of the two phases.
inline constexpr int TwistCount = 2187;        // 3^7 corner orientations
inline constexpr int FlipCount = 2048;         // 2^11 edge orientations
inline constexpr int SliceCount = 495;         // places of the 4 slice edges
inline constexpr int SliceSolved = 494;        // their places 8..11
inline constexpr int CornerPermCount = 40320;  // 8!
inline constexpr int EdgePermCount = 40320;    // 8! of the edges 0..7, in the second phase
inline constexpr int SlicePermCount = 24;      // 4! of the slice edges
inline constexpr int SliceSortedCount = 11880; // places of the slice edges, and their order

int Twist(const TCubieCube& c);
int Flip(const TCubieCube& c);
int Slice(const TCubieCube& c);
int CornerPerm(const TCubieCube& c);
int EdgePerm(const TCubieCube& c);  // the edges at places 0..7 are the pieces 0..7
int SlicePerm(const TCubieCube& c); // the edges at places 8..11 are the pieces 8..11
// Slice * 24 + the order of the slice edges in their places; SlicePerm once they are home.
int SliceSorted(const TCubieCube& c);

void SetTwist(TCubieCube& c, int twist);
void SetFlip(TCubieCube& c, int flip);
void SetSlice(TCubieCube& c, int slice);
void SetCornerPerm(TCubieCube& c, int perm);
void SetEdgePerm(TCubieCube& c, int perm);
void SetSlicePerm(TCubieCube& c, int perm);
void SetSliceSorted(TCubieCube& c, int sorted);

// The side that a sticker of a place shows (its piece's home side), by the place's coordinates
// and the side the sticker lies on; 0 for no such sticker.
int LabelAt(const TCubieCube& c, int x, int y, int z, int side);
// The pieces from the side each sticker shows: label(x, y, z, side) for the stickers of the
// places in turn. false when a place shows sides no piece has, or a piece shows twice.
template <typename Label>
bool FromLabels(TCubieCube& c, Label label);

// The cube turned as a whole so that the axis of sides 4, 6 (rotation 1) or of sides 3, 5
// (rotation 2) lies where sides 1, 2 were, each sticker showing the side turned with it; and
// the side where a side of the cube before goes.
TCubieCube SeenRotated(const TCubieCube& c, int rotation);
int RotatedSide(int side, int rotation, bool back);
// The cube that the moves solving c make from the solved cube.
TCubieCube Inverse(const TCubieCube& c);

// Whether a permutation of n pieces is odd.
bool OddPermutation(const std::uint8_t* p, int n);

template <typename Label>
bool FromLabels(TCubieCube& c, Label label) {
    bool seen[EdgeCount] = {};
    const auto& corners = CornerPlaces();
    for (int i = 0; i < CornerCount; ++i) {
        int sides[3];
        for (int k = 0; k < 3; ++k)
            sides[k] = label(corners[i].x, corners[i].y, corners[i].z, corners[i].sides[k]);
        int piece = -1;
        for (int h = 0; h < CornerCount && piece < 0; ++h)
            for (int o = 0; o < 3; ++o)
                if (sides[o] == corners[h].sides[0] && sides[(o + 1) % 3] == corners[h].sides[1] &&
                    sides[(o + 2) % 3] == corners[h].sides[2]) {
                    piece = h;
                    c.co[i] = static_cast<std::uint8_t>(o);
                }
        if (piece < 0 || seen[piece])
            return false;
        seen[piece] = true;
        c.cp[i] = static_cast<std::uint8_t>(piece);
    }
    for (bool& s : seen)
        s = false;
    const auto& edges = EdgePlaces();
    for (int i = 0; i < EdgeCount; ++i) {
        int sides[2];
        for (int k = 0; k < 2; ++k)
            sides[k] = label(edges[i].x, edges[i].y, edges[i].z, edges[i].sides[k]);
        int piece = -1;
        for (int h = 0; h < EdgeCount && piece < 0; ++h)
            for (int o = 0; o < 2; ++o)
                if (sides[o] == edges[h].sides[0] && sides[1 - o] == edges[h].sides[1]) {
                    piece = h;
                    c.eo[i] = static_cast<std::uint8_t>(o);
                }
        if (piece < 0 || seen[piece])
            return false;
        seen[piece] = true;
        c.ep[i] = static_cast<std::uint8_t>(piece);
    }
    return true;
}

} // namespace solver
