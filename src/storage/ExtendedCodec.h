// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <cstdint>

inline constexpr int ExtendedSize = 10;

// Writes v as the 10-byte x87 extended format: significand with explicit integer bit in
// bytes 0..7, then the exponent biased by 16383 and the sign in bytes 8..9.
void EncodeExtended(Extended v, std::uint8_t* out);

// Reads a 10-byte x87 extended value. Encodings the x87 refuses as operands (an unnormal:
// exponent not 0 with the integer bit clear) read as a NaN.
Extended DecodeExtended(const std::uint8_t* in);
