// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "SolverFixture.h"

#include <functional>
#include <utility>

namespace {

using Records = TCubeArray;

TColor& At(Records& r, int x, int y, int z, int side) {
    return r[z + 2][y + 2][x + 2].Colors[side];
}

// Three sticker colours of a corner moved round; two of an edge swapped; two edges swapped
// whole (each keeping its side-1 sticker on side 1).
void TwistCorner(Records& r) {
    TColor& a = At(r, 1, 1, 1, 2);
    TColor& b = At(r, 1, 1, 1, 4);
    TColor& c = At(r, 1, 1, 1, 5);
    const TColor t = a;
    a = b, b = c, c = t;
}
void FlipEdge(Records& r) {
    std::swap(At(r, 0, -1, -1, 1), At(r, 0, -1, -1, 3));
}
void SwapEdges(Records& r) {
    std::swap(At(r, 0, -1, -1, 1), At(r, 1, 0, -1, 1));
    std::swap(At(r, 0, -1, -1, 3), At(r, 1, 0, -1, 4));
}
void SwapCorners(Records& r) {
    // Two corners of side 1 swapped, each keeping its side-1 sticker there and its colours in
    // their turning order.
    const TColor a1 = At(r, -1, -1, -1, 1), a3 = At(r, -1, -1, -1, 3), a6 = At(r, -1, -1, -1, 6);
    const TColor b1 = At(r, 1, -1, -1, 1), b3 = At(r, 1, -1, -1, 3), b4 = At(r, 1, -1, -1, 4);
    At(r, 1, -1, -1, 1) = a1, At(r, 1, -1, -1, 4) = a3, At(r, 1, -1, -1, 3) = a6;
    At(r, -1, -1, -1, 1) = b1, At(r, -1, -1, -1, 3) = b4, At(r, -1, -1, -1, 6) = b3;
}
void MirrorCorner(Records& r) {
    std::swap(At(r, 1, 1, 1, 4), At(r, 1, 1, 1, 5));
}
void RepeatColour(Records& r) {
    At(r, 1, 1, 1, 4) = At(r, 1, 1, 1, 2);
}
void ForeignColour(Records& r) {
    At(r, 0, 1, 1, 5) = 0x808080;
}
void SameCentres(Records& r) {
    At(r, 0, 0, -1, 1) = At(r, 0, 0, 1, 2);
}
void OppositeColours(Records& r) {
    // An edge of sides 1 and 3 and one of sides 2 and 5 swap a sticker: each shows the colours
    // of two opposite sides, which no edge has.
    std::swap(At(r, 0, -1, -1, 3), At(r, 0, 1, 1, 2));
}

struct FaultCase {
    const char* name;
    std::function<void(Records&)> change;
    solver::TCubeFault fault;
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, CubeIsRefusedWithItsReason) {
    Records r = RecordsOf(reference::Cube());
    GetParam().change(r);
    const solver::TSolution s = solver::SolveCube(r, Tables());
    EXPECT_EQ(s.Fault, GetParam().fault);
    EXPECT_TRUE(s.Turns.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ImpossibleCubes, FaultTest,
    ::testing::Values(
        FaultCase{"twisted_corner", TwistCorner, solver::TCubeFault::TwistedCorner},
        FaultCase{"flipped_edge", FlipEdge, solver::TCubeFault::FlippedEdge},
        FaultCase{"two_edges_swapped", SwapEdges, solver::TCubeFault::OddPermutation},
        FaultCase{"two_corners_swapped", SwapCorners, solver::TCubeFault::OddPermutation},
        FaultCase{"mirrored_corner", MirrorCorner, solver::TCubeFault::WrongPiece},
        FaultCase{"repeated_colour", RepeatColour, solver::TCubeFault::ColourCount},
        FaultCase{"foreign_colour", ForeignColour, solver::TCubeFault::ColourCount},
        FaultCase{"same_centres", SameCentres, solver::TCubeFault::SameCentres},
        FaultCase{"opposite_colours", OppositeColours, solver::TCubeFault::WrongPiece}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
