// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The game's pseudo-random generator: a 32-bit linear congruential seed (GameState.RandSeed),
// 0 at program start and never seeded from anything, so that every run scrambles the same
// cubes in turn.

// A number from 0 to bound - 1: seed = seed * 134775813 + 1, then the upper 32 bits of
// seed * bound.
std::uint32_t Random(std::uint32_t bound);
