// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The image of a TCubie as saved files hold it: each field in the order of the record, 80-bit
// reals in 16 bytes (vertex coordinates) or packed in 10 (angles), 32-bit numbers aligned.
namespace CubieImageOffset {
inline constexpr std::size_t CoordinateStride = 16; // an 80-bit real in 16 bytes
inline constexpr std::size_t VertexStride = 3 * CoordinateStride;
inline constexpr std::size_t RectSize = 4 * 4; // Left, Top, Right, Bottom
inline constexpr std::size_t AngleSize = 10;   // packed

inline constexpr std::size_t Vertices = 0;
inline constexpr std::size_t FaceRects = Vertices + 8 * VertexStride;
inline constexpr std::size_t Angles = FaceRects + 6 * RectSize;
inline constexpr std::size_t Colors = Angles + 3 * AngleSize + 2; // aligned to 4
inline constexpr std::size_t FaceIds = Colors + 6 * 4;
inline constexpr std::size_t Outer = FaceIds + 6;
inline constexpr std::size_t Facelet = Outer + 6;
inline constexpr std::size_t End = Facelet + 6;
} // namespace CubieImageOffset

// The record is aligned to 16 bytes.
inline constexpr std::size_t CubieImageSize = (CubieImageOffset::End + 15) / 16 * 16;
static_assert(CubieImageOffset::FaceRects == 384 && CubieImageOffset::Colors == 512 &&
              CubieImageOffset::Facelet == 548 && CubieImageSize == 560);

using TCubieImage = std::span<std::uint8_t, CubieImageSize>;
using TConstCubieImage = std::span<const std::uint8_t, CubieImageSize>;

// Writes the image of C; fill bytes are written as zero.
void WriteCubieImage(const TCubie& C, TCubieImage out);

// Reads a cubie from its image; fill bytes are ignored.
void ReadCubieImage(TConstCubieImage in, TCubie& C);
