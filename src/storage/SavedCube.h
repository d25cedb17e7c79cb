// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/StateDoors.h"
#include "model/Types.h"
#include "storage/CubieImage.h"
#include "storage/StorageError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The .vx3 file: one record of the 27 cubie images (z outermost, then y, then x), the box
// image and the difficulty, aligned to 8 bytes.
inline constexpr std::size_t SavedCubeBoxOffset = 27 * CubieImageSize;
inline constexpr std::size_t SavedDifficultyOffset = SavedCubeBoxOffset + CubieImageSize;
inline constexpr std::size_t SavedCubeSize = (SavedDifficultyOffset + 1 + 7) / 8 * 8;
static_assert(SavedCubeBoxOffset == 15120 && SavedDifficultyOffset == 15680 &&
              SavedCubeSize == 15688);

using TSavedCubeImage = std::span<std::uint8_t, SavedCubeSize>;
using TConstSavedCubeImage = std::span<const std::uint8_t, SavedCubeSize>;
// A record's bytes, for callers that keep one.
using TSavedCubeBytes = std::array<std::uint8_t, SavedCubeSize>;

// Writes the record; fill bytes are zero.
void WriteSavedCube(const TSavedCube& record, TSavedCubeImage out);

// Reads a record, keeping every value as the file holds it.
void ReadSavedCube(TConstSavedCubeImage in, TSavedCube& record);

// None when the record is one the game can show and play; otherwise the first problem (a
// RecordProblem). Face numbers must be 1..6, flags 0 or 1, sticker numbers 0..54, and every
// coordinate and angle a finite number within +-1e6.
TStorageError CheckSavedCube(const TSavedCube& record);

// Reads and checks a record: None when it passes, else the first problem.
TStorageError LoadSavedCube(TConstSavedCubeImage in, TSavedCube& record);

// Loads a record and, when it passes, hands it to the game state through TakeSavedCube. None
// when it did; otherwise why not, and nothing changed.
TStorageError ApplySavedCube(TConstSavedCubeImage in);
