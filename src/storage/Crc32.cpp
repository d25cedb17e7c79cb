// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/Crc32.h"

#include <array>

namespace {

// Entry n is what eight single-bit steps make of n, lowest bit first, so that Crc32 can take a
// whole byte at a time.
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();

} // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (std::size_t i = 0; i < size; ++i)
        c = Table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    // Inverts the register as at the start; with size 0 the two cancel and the result is 0.
    return c ^ 0xFFFFFFFFU;
}
