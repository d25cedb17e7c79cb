// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "solver/SolverTables.h"

namespace solver {

namespace {

// Fills row i by setting coordinate value i on a solved cube, making each listed move and reading
// the coordinate back. Columns follow the position in moves, not the move number: with
// Phase2Moves, column 6 holds move 7. T must be wide enough for count - 1.
template <typename T, typename Set, typename Get>
std::vector<T> MoveTable(int count, const int* moves, int moveCount, Set set, Get get) {
    std::vector<T> table(static_cast<std::size_t>(count) * moveCount);
    for (int i = 0; i < count; ++i) {
        TCubieCube c = SolvedCubie();
        set(c, i);
        for (int m = 0; m < moveCount; ++m)
            table[static_cast<std::size_t>(i) * moveCount + m] =
                static_cast<T>(get(Moved(c, moves[m])));
    }
    return table;
}

// The fewest quarter turns (a half turn costs two) from the goal to each pair (a, b) of
// coordinates, by growing distances: each entry is final when its distance comes up. With
// all 18 moves, half turns are left out: two quarter turns reach the same at the same cost.
template <typename TA, typename TB>
std::vector<std::uint8_t> CostTable(const std::vector<TA>& moveA, int countA,
                                    const std::vector<TB>& moveB, int countB, int goalA, int goalB,
                                    const int* moves, int moveCount) {
    // The second phase keeps its half turns, since sides 3 to 6 have no quarter turns there to
    // replace them.
    const bool quartersOnly = moveCount == MoveCount;
    constexpr std::uint8_t Unknown = 0xFF;
    std::vector<std::uint8_t> cost(static_cast<std::size_t>(countA) * countB, Unknown);
    // Costs spread outward from the goal but serve as costs to reach it: each move list also holds
    // every move's inverse, at the same cost.
    cost[static_cast<std::size_t>(goalA) * countB + goalB] = 0;
    // Counts the pairs not reached yet. It is tested only between sweeps, so the sweep that
    // reaches the last pair still finishes and can lower costs it has just set.
    std::size_t left = cost.size() - 1;
    // Ending with d = 252 keeps the largest stored value, 252 + 2 = 254, below Unknown.
    for (int d = 0; left > 0 && d < Unknown - 2; ++d)
        for (int a = 0; a < countA; ++a)
            for (int b = 0; b < countB; ++b) {
                if (cost[static_cast<std::size_t>(a) * countB + b] != d)
                    continue;
                for (int m = 0; m < moveCount; ++m) {
                    if (quartersOnly && MovePower(moves[m]) == 1)
                        continue;
                    // Both move tables must have been built from this same moves list, because m
                    // is their column.
                    const int na = moveA[static_cast<std::size_t>(a) * moveCount + m];
                    const int nb = moveB[static_cast<std::size_t>(b) * moveCount + m];
                    std::uint8_t& c = cost[static_cast<std::size_t>(na) * countB + nb];
                    const int through = d + MoveCost(moves[m]);
                    // A half turn may reach a pair at d + 2 before a quarter turn reaches it at d
                    // + 1 in the same sweep; left drops only the first time.
                    if (c > through) {
                        if (c == Unknown)
                            --left;
                        c = static_cast<std::uint8_t>(through);
                    }
                }
            }
    return cost;
}

// Two entries to a byte, the first in the low half.
std::vector<std::uint8_t> Packed(const std::vector<std::uint8_t>& cost) {
    // Rounds up for an odd count. The zeroed bytes let both halves be OR-ed in; a cost above 15
    // would spill out of its half. Costs 3 then 7 give 0x73.
    std::vector<std::uint8_t> packed((cost.size() + 1) / 2);
    for (std::size_t i = 0; i < cost.size(); ++i)
        packed[i >> 1] |= static_cast<std::uint8_t>(cost[i] << (4 * (i & 1)));
    return packed;
}

constexpr int AllMoves[MoveCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

} // namespace

TSolverTables::TSolverTables() {
    TwistMove = MoveTable<std::uint16_t>(TwistCount, AllMoves, MoveCount, SetTwist, Twist);
    FlipMove = MoveTable<std::uint16_t>(FlipCount, AllMoves, MoveCount, SetFlip, Flip);
    SliceMove = MoveTable<std::uint16_t>(SliceSortedCount, AllMoves, MoveCount, SetSliceSorted,
                                         SliceSorted);
    // The slice's places alone, for the pruning tables.
    std::vector<std::uint16_t> placesMove(static_cast<std::size_t>(SliceCount) * MoveCount);
    // A sorted slice value is place * 24 + order, so row p * 24 stands for place p in order 0, and
    // the division drops the order again: 50 / 24 is place 2. SliceMove must be filled first.
    for (int p = 0; p < SliceCount; ++p)
        for (int m = 0; m < MoveCount; ++m)
            placesMove[p * MoveCount + m] = static_cast<std::uint16_t>(
                SliceMove[p * SlicePermCount * MoveCount + m] / SlicePermCount);
    CornerMove = MoveTable<std::uint16_t>(CornerPermCount, Phase2Moves, Phase2MoveCount,
                                          SetCornerPerm, CornerPerm);
    EdgeMove = MoveTable<std::uint16_t>(EdgePermCount, Phase2Moves, Phase2MoveCount, SetEdgePerm,
                                        EdgePerm);
    SlicePermMove = MoveTable<std::uint8_t>(SlicePermCount, Phase2Moves, Phase2MoveCount,
                                            SetSlicePerm, SlicePerm);
    TwistSliceCost = Packed(CostTable(TwistMove, TwistCount, placesMove, SliceCount, 0, SliceSolved,
                                      AllMoves, MoveCount));
    FlipSliceCost = Packed(CostTable(FlipMove, FlipCount, placesMove, SliceCount, 0, SliceSolved,
                                     AllMoves, MoveCount));
    // Twist and flip together see what either beside the slice misses.
    TwistFlipCost =
        Packed(CostTable(TwistMove, TwistCount, FlipMove, FlipCount, 0, 0, AllMoves, MoveCount));

    // One byte an entry, unlike the three tables above: index these directly, not through Nibble.
    CornerSliceCost = CostTable(CornerMove, CornerPermCount, SlicePermMove, SlicePermCount, 0, 0,
                                Phase2Moves, Phase2MoveCount);
    EdgeSliceCost = CostTable(EdgeMove, EdgePermCount, SlicePermMove, SlicePermCount, 0, 0,
                              Phase2Moves, Phase2MoveCount);
}

std::size_t TSolverTables::Bytes() const {
    return sizeof(std::uint16_t) * (TwistMove.size() + FlipMove.size() + SliceMove.size() +
                                    CornerMove.size() + EdgeMove.size()) +
           SlicePermMove.size() + TwistSliceCost.size() + FlipSliceCost.size() +
           TwistFlipCost.size() + CornerSliceCost.size() + EdgeSliceCost.size();
}

} // namespace solver
