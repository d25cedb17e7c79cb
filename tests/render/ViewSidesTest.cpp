// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/ViewSides.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    TSeenSide seen;
    int side;
};

// A view with every side at a place of its own.
const TViewSides View{/*Front*/ 5, /*Back*/ 3, /*Up*/ 2,
                      /*Down*/ 1,  /*Left*/ 6, /*Right*/ 4};

class ViewSidesTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ViewSidesTest, EachPlaceHoldsItsSideAndEachSideKnowsItsPlace) {
    EXPECT_EQ(View.SideAt(GetParam().seen), GetParam().side);
    EXPECT_EQ(View.SeenAs(GetParam().side), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ViewSidesTest,
    ::testing::Values(PlaceCase{TSeenSide::Front, 5}, PlaceCase{TSeenSide::Back, 3},
                      PlaceCase{TSeenSide::Up, 2}, PlaceCase{TSeenSide::Down, 1},
                      PlaceCase{TSeenSide::Left, 6}, PlaceCase{TSeenSide::Right, 4}));

} // namespace
