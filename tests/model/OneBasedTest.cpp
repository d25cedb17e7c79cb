// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/OneBased.h"

#include <gtest/gtest.h>

namespace {

// Every index from Lo to Hi reaches its own item; one beside either end ends the program, in
// the build that is tested and shipped alike.
TEST(OneBasedTest, IndexesFromLowToHighAndNotOneBeyond) {
    TArray<int, 1, 3> a;
    for (int i = 1; i <= 3; ++i)
        a[i] = i * 10;
    EXPECT_EQ(a.Items[0], 10);
    EXPECT_EQ(a.Items[2], 30);
    const TArray<int, 1, 3>& constant = a;
    EXPECT_EQ(constant[2], 20);
    TArray<int, -1, 1> centred;
    centred[-1] = 7;
    EXPECT_EQ(centred.Items[0], 7);

    EXPECT_DEATH(a[0] = 1, "index 0 outside 1..3");
    EXPECT_DEATH(a[4] = 1, "index 4 outside 1..3");
    EXPECT_DEATH((void)constant[0], "index 0 outside 1..3");
    EXPECT_DEATH((void)constant[4], "index 4 outside 1..3");
    EXPECT_DEATH(centred[-2] = 1, "index -2 outside -1..1");
    EXPECT_DEATH(centred[2] = 1, "index 2 outside -1..1");
}

} // namespace
