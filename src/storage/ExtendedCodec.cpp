// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/ExtendedCodec.h"

#include "storage/ByteOrder.h"

#include <cmath>
#include <limits>

namespace {

// Takes a number apart with frexp and puts it together with ldexp, so the bytes do not depend on
// how the machine stores an Extended. Both directions share the bias and the subnormal scale,
// which keeps them inverse to each other. NaNs are the exception: all are written with one
// significand, and only their sign is kept.
constexpr int ExponentBias = 16383;
constexpr std::uint16_t MaxExponent = 0x7FFF;
constexpr std::uint64_t IntegerBit = 0x8000000000000000ULL;
// The smallest exponent of a normal value; subnormals share it with the integer bit clear.
constexpr int SubnormalScale = 1 - ExponentBias - 63;

} // namespace

void EncodeExtended(Extended v, std::uint8_t* out) {
    // signbit also sees the sign of a negative zero, which a comparison with 0 would miss.
    std::uint16_t signBit = std::signbit(v) ? 0x8000 : 0;
    std::uint16_t exponent = 0;
    std::uint64_t significand = 0;

    if (std::isnan(v)) {
        exponent = MaxExponent;
        significand = 0xC000000000000000ULL;
    } else if (std::isinf(v)) {
        exponent = MaxExponent;
        significand = IntegerBit;
    } else if (v != 0) {
        int e = 0;
        const Extended m = std::frexp(std::fabs(v), &e); // |v| = m * 2^e, m in [0.5, 1)
        const int biased = e - 1 + ExponentBias;
        if (biased > 0) {
            exponent = static_cast<std::uint16_t>(biased);
            // The scaled m lies in [2^63, 2^64), so the integer bit is set and the value fits. For
            // 1.0, m = 0.5 and e = 1 give exponent 16383 and significand 2^63.
            significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
        } else {
            // Below 2^-16382 the exponent field stays 0 and the significand counts units of
            // 2^-16445, so it is less than 2^63.
            significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(v), -SubnormalScale));
        }
    }
    PutU64(out, significand);
    PutU16(out + 8, static_cast<std::uint16_t>(signBit | exponent));
}

Extended DecodeExtended(const std::uint8_t* in) {
    const std::uint64_t significand = GetU64(in);
    const std::uint16_t top = GetU16(in + 8);
    const bool negative = (top & 0x8000) != 0;
    const int exponent = top & MaxExponent;

    Extended magnitude;
    if (exponent == 0) {
        // A zero significand gives zero here, so zero needs no case of its own.
        magnitude = std::ldexp(static_cast<Extended>(significand), SubnormalScale);
    } else if ((significand & IntegerBit) == 0) {
        magnitude = std::numeric_limits<Extended>::quiet_NaN();
    } else if (exponent == MaxExponent) {
        // The shift drops the integer bit; fraction bits left over mean a NaN.
        magnitude = (significand << 1) == 0 ? std::numeric_limits<Extended>::infinity()
                                            : std::numeric_limits<Extended>::quiet_NaN();
    } else {
        magnitude = std::ldexp(static_cast<Extended>(significand), exponent - ExponentBias - 63);
    }
    return negative ? -magnitude : magnitude;
}
