// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/ExtendedCodec.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Bytes = std::array<std::uint8_t, ExtendedSize>;

// Checks the conversion between Extended values and their ten stored bytes: against known bytes in
// both directions, by round trips of awkward values, and with bit patterns that are no valid
// number.
Bytes Encode(Extended v) {
    Bytes b{};
    EncodeExtended(v, b.data());
    return b;
}

struct ByteCase {
    Extended value;
    // Eight mantissa bytes, lowest first, then two bytes of exponent and sign. 45 is 101101 in
    // binary, giving a top mantissa byte of 0xB4 and an exponent of 16383 + 5 = 0x4004, stored as
    // 04 40.
    Bytes bytes;
};

class ExtendedBytesTest : public ::testing::TestWithParam<ByteCase> {};

TEST_P(ExtendedBytesTest, EncodesAndDecodesTheKnownBytes) {
    const ByteCase& c = GetParam();
    EXPECT_EQ(Encode(c.value), c.bytes);
    EXPECT_EQ(DecodeExtended(c.bytes.data()), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExtendedBytesTest,
    ::testing::Values(ByteCase{0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      ByteCase{1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
                      ByteCase{45.0L, {0, 0, 0, 0, 0, 0, 0, 0xB4, 0x04, 0x40}},
                      ByteCase{-23.0L, {0, 0, 0, 0, 0, 0, 0, 0xB8, 0x03, 0xC0}},
                      ByteCase{-0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
                      ByteCase{0.5L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}},
                      // The smallest normal number (exponent 1) and the largest subnormal
                      // (exponent 0) on each side of the limit.
                      ByteCase{0x1p-16382L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00}},
                      ByteCase{0x1p-16383L, {0, 0, 0, 0, 0, 0, 0, 0x40, 0x00, 0x00}}));

class ExtendedRoundTripTest : public ::testing::TestWithParam<Extended> {};

// Every value comes back bit for bit, the sign of zero included.
TEST_P(ExtendedRoundTripTest, DecodesWhatItEncoded) {
    const Extended v = GetParam();
    const Bytes b = Encode(v);
    const Extended back = DecodeExtended(b.data());
    EXPECT_EQ(back, v);
    // 0.0 and -0.0 compare equal, so the sign needs its own check; encoding the result again then
    // compares all ten bytes.
    EXPECT_EQ(std::signbit(back), std::signbit(v));
    EXPECT_EQ(Encode(back), b);
}

// 0.1 and 1/3 have no exact binary form and use the full mantissa, so a detour through double
// would change them. NaN is tested apart because it never equals itself.
INSTANTIATE_TEST_SUITE_P(AwkwardValues, ExtendedRoundTripTest,
                         ::testing::Values(-0.0L, 0.1L, -0.1L, 1.0L / 3.0L, -69.0L, 85.0L,
                                           359.999999999L, 1e-300L, -1e300L, 3.1415926535897932385L,
                                           123456789.123456789L,
                                           std::numeric_limits<Extended>::max(),
                                           std::numeric_limits<Extended>::min(),
                                           std::numeric_limits<Extended>::denorm_min(),
                                           -std::numeric_limits<Extended>::denorm_min() * 12345,
                                           std::numeric_limits<Extended>::infinity(),
                                           -std::numeric_limits<Extended>::infinity()));

TEST(ExtendedCodecTest, NaNStaysNaN) {
    const Bytes b = Encode(std::numeric_limits<Extended>::quiet_NaN());
    EXPECT_TRUE(std::isnan(DecodeExtended(b.data())));
}

// The x87 refuses an exponent without the integer bit: such bytes are no number.
TEST(ExtendedCodecTest, UnnormalReadsAsNaN) {
    // The exponent is that of 1.0, but the top mantissa byte is 0x40 instead of 0x80, so the
    // integer bit is missing.
    const Bytes unnormal = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};
    EXPECT_TRUE(std::isnan(DecodeExtended(unnormal.data())));
    // Infinity has this exponent with 0x80 as its top mantissa byte; here the mantissa is all
    // zero.
    const Bytes pseudoInfinity = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x7F};
    EXPECT_TRUE(std::isnan(DecodeExtended(pseudoInfinity.data())));
}

} // namespace
