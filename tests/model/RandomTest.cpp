// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/Random.h"
#include "model/GameState.h"
#include "model/Turns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Through the draw the start dialog makes: every turn in direction 1.
TEST(RandomTest, FirstScrambleFromProgramStart) {
    ResetGameState();
    std::vector<int> layers;
    for (int i = 0; i < 25; ++i) {
        const TMove move = ScrambleMove();
        EXPECT_EQ(MoveDirection(move), 1) << "turn " << i + 1;
        layers.push_back(MoveLayer(move));
    }
    // The exact list holds only because the reset fixes the start of the sequence; a change in the
    // generator or in the number of draws per move alters it.
    EXPECT_EQ(layers, (std::vector<int>{1,  1, 10, 3,  4, 8, 4, 2, 5,  5, 1, 6, 1,
                                        10, 1, 4,  11, 5, 9, 4, 8, 10, 8, 4, 2}));
}

TEST(RandomTest, DrawsStayBelowTheBound) {
    ResetGameState();
    std::vector<int> seen(12, 0);
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t draw = Random(11);
        // This must stop the test, since a larger draw would index past the end of seen: a draw of
        // 10 already uses the last slot, 11.
        ASSERT_LT(draw, 11u);
        ++seen[draw + 1];
    }
    EXPECT_EQ(seen[0], 0);
    // An even spread gives about 18181 draws a layer, so 15000 leaves room for chance.
    for (int layer = 1; layer <= 11; ++layer)
        EXPECT_GT(seen[layer], 15000) << "layer " << layer;
}

TEST(RandomTest, ResetStartsTheSequenceAgain) {
    ResetGameState();
    const std::uint32_t first = Random(1000000);
    Random(5);
    ResetGameState();
    EXPECT_EQ(Random(1000000), first);
}

} // namespace
