// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/Random.h"

#include "model/GameState.h"

// Advances the shared seed and scales it to the bound; a bound of 0 gives 0 yet still advances the
// seed.
std::uint32_t Random(std::uint32_t bound) {
    GameState.RandSeed = GameState.RandSeed * 134775813U + 1U; // modulo 2^32
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(GameState.RandSeed) * bound) >>
                                      32);
}
