// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/OneBased.h"

#include <cfloat>
#include <cstdint>

// The game computes all geometry and angles in x87 extended precision.
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Extended must be the 80-bit x87 format (64-bit significand)");

using Byte = std::uint8_t;
// A one-byte flag as the cube records store it: 0 false, 1 true.
using Boolean = std::uint8_t;
// 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;
inline constexpr TColor GreyColor = 0x808080;
inline constexpr TColor WhiteColor = 0xFFFFFF;
inline constexpr TColor BlackColor = 0x000000;

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    bool operator==(const TRect&) const = default;
};

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TPoint3D {
    Extended X = 0;
    Extended Y = 0;
    Extended Z = 0;
    bool operator==(const TPoint3D&) const = default;
};

// One small cube, and also the box of the whole cube (CubeBox).
struct TCubie {
    TArray<TPoint3D, 1, 8> Vertices;
    TArray<TRect, 1, 6> FaceRects; // hit rectangle of each face, refreshed by every paint
    TArray<Extended, 1, 3> Angles; // view angles in degrees
    TArray<TColor, 1, 6> Colors;
    TArray<Byte, 1, 6> FaceIds;  // face number of each slot, always 1..6 once built
    TArray<Boolean, 1, 6> Outer; // the face lies on the surface of the whole cube
    TArray<Byte, 1, 6> Facelet;  // sticker number 1..54 of an outer face, 0 otherwise
    bool operator==(const TCubie&) const = default;
};

// A reference to one sticker; Z = 0 names no sticker.
struct TFaceletRef {
    Byte Z = 0;
    Byte Y = 0;
    Byte X = 0;
    Byte Face = 0;
    Byte Facelet = 0;
    bool operator==(const TFaceletRef&) const = default;
};

// The same sticker place, cubie and face, whatever sticker number the references carry.
constexpr bool SameSticker(const TFaceletRef& a, const TFaceletRef& b) {
    return a.Z == b.Z && a.Y == b.Y && a.X == b.X && a.Face == b.Face;
}

struct TLayer {
    TArray<TFaceletRef, 1, 12> Ring;
    TArray<TFaceletRef, 1, 12> FaceRing; // entries 9..12 always carry sticker number 0
    bool operator==(const TLayer&) const = default;
};

// Low byte: layer 1..12 (0 = no turn); high byte: direction 1 or 255.
using TMove = std::uint16_t;

constexpr TMove MakeMove(Byte layer, Byte direction) {
    return static_cast<TMove>(layer + 256 * direction);
}
constexpr Byte MoveLayer(TMove move) {
    return static_cast<Byte>(move & 0xFF);
}
constexpr Byte MoveDirection(TMove move) {
    return static_cast<Byte>(move >> 8);
}

// Cube[z][y][x], each index 1..3.
using TCubeArray = TArray<TArray<TArray<TCubie, 1, 3>, 1, 3>, 1, 3>;
