// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Little-endian access to byte buffers, independent of the host's byte order.

inline void PutU32(std::uint8_t* p, std::uint32_t v) {
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12. The caller provides room for four
    // bytes.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::uint32_t GetU32(const std::uint8_t* p) {
    std::uint32_t v = 0;
    // Widened before the shift: a plain byte becomes a signed int, and shifting it by 24 could
    // reach the sign bit.
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return v;
}

// Keeps the two's complement bits: -2 is stored as FE FF FF FF.
inline void PutI32(std::uint8_t* p, std::int32_t v) {
    PutU32(p, static_cast<std::uint32_t>(v));
}
inline std::int32_t GetI32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(GetU32(p));
}

inline void PutU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline std::uint16_t GetU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline void PutU64(std::uint8_t* p, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::uint64_t GetU64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    // Shifts go up to 56, past the width of an int, so the cast must come first.
    for (int i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}
