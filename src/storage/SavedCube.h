// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The .vx3 file: one record of the 27 cubie images, the box image and the difficulty.
inline constexpr std::size_t SavedCubeSize = 15688;
inline constexpr std::size_t SavedCubeBoxOffset = 15120;
inline constexpr std::size_t SavedDifficultyOffset = 15680;

struct TSavedCube {
    TCubeArray Cube;
    TCubie CubeBox;
    Byte Difficulty = 0;
};

// Writes the record to out[0..15687]; fill bytes are zero.
void WriteSavedCube(const TSavedCube& record, std::uint8_t* out);

// Reads a record from in[0..15687], keeping every value as the file holds it.
void ReadSavedCube(const std::uint8_t* in, TSavedCube& record);

// Empty when the record is one the game can show and play; otherwise why not, in French.
// Face numbers must be 1..6, flags 0 or 1, sticker numbers 0..54, and every coordinate and
// angle a finite number within +-1e6.
std::string CheckSavedCube(const TSavedCube& record);

// Reads and checks the record in in[0..15687]; when it passes, Cube, CubeBox and Difficulty
// take its values. Empty when they did; otherwise why not, in French, and nothing changed.
std::string ApplySavedCube(const std::uint8_t* in);
