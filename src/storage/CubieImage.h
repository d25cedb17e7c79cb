// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <cstddef>
#include <cstdint>

// The 560-byte image of a TCubie, as saved files hold it.
inline constexpr std::size_t CubieImageSize = 560;

namespace CubieImageOffset {
inline constexpr std::size_t Vertices = 0;    // 8 x 48: X at +0, Y at +16, Z at +32
inline constexpr std::size_t FaceRects = 384; // 6 x 16: Left, Top, Right, Bottom
inline constexpr std::size_t Angles = 480;    // 3 x 10, packed
inline constexpr std::size_t Colors = 512;    // 6 x 4
inline constexpr std::size_t FaceIds = 536;
inline constexpr std::size_t Outer = 542;
inline constexpr std::size_t Facelet = 548;
inline constexpr std::size_t VertexStride = 48;
inline constexpr std::size_t CoordinateStride = 16;
} // namespace CubieImageOffset

// Writes the image of C to out[0..559]; fill bytes are written as zero.
void WriteCubieImage(const TCubie& C, std::uint8_t* out);

// Reads a cubie from its image in[0..559]; fill bytes are ignored.
void ReadCubieImage(const std::uint8_t* in, TCubie& C);
