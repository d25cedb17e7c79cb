// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/SideLetters.h"

#include <gtest/gtest.h>

namespace {

// Checks that the letters F, B, U, D, L and R convert to the seen sides and back, and that other
// codes give no side. Each case runs both conversions, so a new letter has to be added to both.
struct LetterCase {
    char letter;
    TSeenSide seen;
};

class SeenSideLettersTest : public testing::TestWithParam<LetterCase> {};

TEST_P(SeenSideLettersTest, ALetterNamesItsPlaceAndBack) {
    EXPECT_EQ(SeenSideOfLetter(GetParam().letter), GetParam().seen);
    EXPECT_EQ(LetterOf(GetParam().seen), GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, SeenSideLettersTest,
    testing::Values(LetterCase{'F', TSeenSide::Front}, LetterCase{'B', TSeenSide::Back},
                    LetterCase{'U', TSeenSide::Up}, LetterCase{'D', TSeenSide::Down},
                    LetterCase{'L', TSeenSide::Left}, LetterCase{'R', TSeenSide::Right}));

TEST(SeenSideLettersTest, OtherCodesNameNoSide) {
    // Lower-case codes are not folded to capitals, so f is refused although F is valid.
    for (int code : {0, int('A'), int('f'), int('r'), int('Z'), 0x01000012 /* Qt's left arrow */})
        EXPECT_EQ(SeenSideOfLetter(code), std::nullopt) << code;
}

} // namespace
