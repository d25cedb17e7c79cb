// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace solver {

namespace {

constexpr int MaxPhase1 = 30;
constexpr int MaxPhase2 = 40;
constexpr int NoSolution = 1000;
// The second phase is held to a total of this many quarter turns at first (or this many for
// itself), until a first phase this long has found no solution: short second phases of many
// first phases beat one long second phase. A cube that has no such solution by this share of
// the positions looked at is then held to one more: it would otherwise take all of them.
constexpr int WantedTotal = 29;
constexpr int ShortPhase2 = 14;
constexpr int LongFirstPhase = 18;
constexpr int RelaxFifths = 4;

// Whether move may follow the last one: never the same side twice, and of two opposite
// sides (which commute) only one order.
bool MayFollow(int move, int last) {
    if (last < 0)
        return true;
    const int side = MoveSide(move), lastSide = MoveSide(last);
    return side != lastSide && !(SideAxis(side) == SideAxis(lastSide) && side < lastSide);
}

// One round over a first-phase position's children: each child in open gets the higher of its
// cost so far and what tableCost says of it, and stays if that still fits in left. Free of
// branches on the values read, so that the reads for all the children overlap.
template <class TTableCost>
std::uint32_t ChildrenWithin(std::uint32_t open, int left, int (&costs)[MoveCount],
                             TTableCost tableCost) {
    std::uint32_t near = 0;
    for (std::uint32_t bits = open; bits != 0; bits &= bits - 1) {
        const int m = __builtin_ctz(bits);
        costs[m] = std::max(costs[m], tableCost(m));
        near |= static_cast<std::uint32_t>(costs[m] + MoveCost(m) <= left) << m;
    }
    return near;
}

// Consecutive turns of one side merged, also across a turn of the opposite side, and each
// written as quarter turns.
std::vector<TSideTurn> QuarterTurns(const std::vector<int>& moves) {
    struct Run {
        int side, quarters;
    };
    std::vector<Run> runs;
    for (int m : moves) {
        const int side = MoveSide(m), quarters = MovePower(m) + 1;
        int at = static_cast<int>(runs.size()) - 1;
        if (at >= 0 && runs[at].side != side && SideAxis(runs[at].side) == SideAxis(side))
            --at;
        if (at >= 0 && runs[at].side == side) {
            runs[at].quarters = (runs[at].quarters + quarters) % 4;
            if (runs[at].quarters == 0)
                runs.erase(runs.begin() + at);
        } else {
            runs.push_back({side, quarters});
        }
    }
    std::vector<TSideTurn> turns;
    for (const Run& r : runs) {
        if (r.quarters == 3)
            turns.push_back({r.side, false});
        else
            turns.insert(turns.end(), static_cast<std::size_t>(r.quarters), {r.side, true});
    }
    return turns;
}

// A two-phase search: moves into the group kept by quarter turns of sides 1, 2 and half
// turns of the others, then within it to the solved cube; longer first phases in turn, as
// long as they may give a shorter whole. It runs on the cube seen along each of its three
// axes and on its inverse, first phases of one length in all six before the next length.
class TSearch {
public:
    TSearch(const TSolverTables& tables, const TSearchLimits& limits, const TCubieCube& start)
        : m_t(tables), m_limits(limits) {
        for (int last = -1; last < MoveCount; ++last)
            for (int m = 0; m < MoveCount; ++m)
                if (MayFollow(m, last))
                    m_follow[last + 1] |= 1u << m;
        for (int rotation = 0; rotation < 3; ++rotation) {
            const TCubieCube seen = SeenRotated(start, rotation);
            m_runs[2 * rotation] = {seen, rotation, false};
            m_runs[2 * rotation + 1] = {Inverse(seen), rotation, true};
        }
    }

    std::vector<TSideTurn> Run() {
        for (int length = 0; length <= MaxPhase1 && length < m_best && !m_stop; ++length)
            for (int r = 0; r < RunCount && !m_stop; ++r) {
                m_run = &m_runs[r];
                const TCubieCube& c = m_run->start;
                m_cubes[0] = c;
                m_cubesKnown = 0;
                Phase1(Twist(c), Flip(c), SliceSorted(c), 0,
                       Phase1Cost(Twist(c), Flip(c), SliceSorted(c)), length, 0);
            }
        return m_bestTurns;
    }

private:
    static constexpr int RunCount = 6;
    // The quarter turns among the moves, as bits: a half turn costs two.
    static constexpr std::uint32_t QuarterMoves = 0b101101101101101101;
    struct TRun {
        TCubieCube start;
        int rotation = 0;
        bool inverse = false;
    };

    int Phase1Cost(int twist, int flip, int sorted) const {
        const int slice = sorted / SlicePermCount;
        return std::max({Nibble(m_t.TwistSliceCost, twist * SliceCount + slice),
                         Nibble(m_t.FlipSliceCost, flip * SliceCount + slice),
                         Nibble(m_t.TwistFlipCost, twist * FlipCount + flip)});
    }

    // h: what the tables say is left (the parent has looked it up for its child).
    void Phase1(int twist, int flip, int slice, int cost, int h, int bound, int depth) {
        if (++m_nodes > m_limits.Nodes && !m_bestTurns.empty())
            m_stop = true;
        if (cost + h > bound)
            return;
        if (h == 0 && cost == bound) {
            // A first phase that ends in a move of the second would be a shorter one.
            if (depth == 0 ||
                (SideAxis(MoveSide(m_path[depth - 1])) != 0 && MovePower(m_path[depth - 1]) != 1))
                StartPhase2(depth, cost, slice % SlicePermCount);
            return;
        }
        // The children's values in rounds, each table only for the children the ones before
        // leave: the twist beside the slice (which leaves out most), the flip beside the
        // slice, then twist and flip (the largest table).
        const std::uint16_t* twistRow = &m_t.TwistMove[twist * MoveCount];
        const std::uint16_t* flipRow = &m_t.FlipMove[flip * MoveCount];
        const std::uint16_t* sliceRow = &m_t.SliceMove[slice * MoveCount];
        const int left = bound - cost;
        std::uint32_t near = m_follow[depth > 0 ? m_path[depth - 1] + 1 : 0];
        if (left < 2)
            near &= QuarterMoves;
        int costs[MoveCount] = {};
        const auto place = [sliceRow](int m) { return sliceRow[m] / SlicePermCount; };
        near = ChildrenWithin(near, left, costs, [&](int m) {
            return Nibble(m_t.TwistSliceCost, twistRow[m] * SliceCount + place(m));
        });
        near = ChildrenWithin(near, left, costs, [&](int m) {
            return Nibble(m_t.FlipSliceCost, flipRow[m] * SliceCount + place(m));
        });
        near = ChildrenWithin(near, left, costs, [&](int m) {
            return Nibble(m_t.TwistFlipCost, twistRow[m] * FlipCount + flipRow[m]);
        });
        for (std::uint32_t bits = near; bits != 0 && !m_stop; bits &= bits - 1) {
            const int m = __builtin_ctz(bits);
            m_path[depth] = m;
            m_cubesKnown = std::min(m_cubesKnown, depth);
            Phase1(twistRow[m], flipRow[m], sliceRow[m], cost + MoveCost(m), costs[m], bound,
                   depth + 1);
        }
    }

    void StartPhase2(int depth, int cost, int slicePerm) {
        const bool late = m_nodes > m_limits.Nodes / 5 * RelaxFifths;
        const int wanted = WantedTotal + (m_bestTurns.empty() && late ? 1 : 0);
        const int cap = m_bestTurns.empty() && cost >= LongFirstPhase
                            ? MaxPhase2
                            : std::max(ShortPhase2, wanted - cost);
        const int limit = std::min(m_best - cost - 1, cap);
        // The cube at the end of the first phase, from the cubes along its path that the last
        // one left (first phases found one after another share most of their moves).
        for (; m_cubesKnown < depth; ++m_cubesKnown)
            m_cubes[m_cubesKnown + 1] = Moved(m_cubes[m_cubesKnown], m_path[m_cubesKnown]);
        const TCubieCube& c = m_cubes[depth];
        const int corner = CornerPerm(c);
        // The corners alone may already ask for more; the edges are worked out only if not.
        if (m_t.CornerSliceCost[corner * SlicePermCount + slicePerm] > limit)
            return;
        const int edge = EdgePerm(c);
        // Any second phase within the limit shortens the best; the next limit is tighter.
        if (Phase2(corner, edge, slicePerm, 0, Phase2Cost(corner, edge, slicePerm), limit, depth))
            Keep();
    }

    int Phase2Cost(int corner, int edge, int slicePerm) const {
        return std::max(m_t.CornerSliceCost[corner * SlicePermCount + slicePerm],
                        m_t.EdgeSliceCost[edge * SlicePermCount + slicePerm]);
    }

    // h as in the first phase.
    bool Phase2(int corner, int edge, int slicePerm, int cost, int h, int bound, int depth) {
        if (++m_nodes > m_limits.Nodes && !m_bestTurns.empty())
            m_stop = true;
        if (cost + h > bound)
            return false;
        if (h == 0) {
            m_length = depth;
            return true;
        }
        // As in the first phase: the corners first, the edges for the children that remain.
        const std::uint16_t* cornerRow = &m_t.CornerMove[corner * Phase2MoveCount];
        const std::uint16_t* edgeRow = &m_t.EdgeMove[edge * Phase2MoveCount];
        const std::uint8_t* sliceRow = &m_t.SlicePermMove[slicePerm * Phase2MoveCount];
        const int left = bound - cost;
        const std::uint32_t follow = m_follow[depth > 0 ? m_path[depth - 1] + 1 : 0];
        int costs[Phase2MoveCount];
        std::uint32_t near = 0;
        for (int i = 0; i < Phase2MoveCount; ++i) {
            const int m = Phase2Moves[i];
            costs[i] = m_t.CornerSliceCost[cornerRow[i] * SlicePermCount + sliceRow[i]];
            near |= static_cast<std::uint32_t>((follow >> m & 1u) != 0 &&
                                               costs[i] + MoveCost(m) <= left)
                    << i;
        }
        for (std::uint32_t bits = near; bits != 0; bits &= bits - 1) {
            const int i = __builtin_ctz(bits);
            costs[i] = std::max<int>(costs[i],
                                     m_t.EdgeSliceCost[edgeRow[i] * SlicePermCount + sliceRow[i]]);
        }
        for (std::uint32_t bits = near; bits != 0 && !m_stop; bits &= bits - 1) {
            const int i = __builtin_ctz(bits);
            const int m = Phase2Moves[i];
            const int through = cost + MoveCost(m);
            if (through + costs[i] > bound)
                continue;
            m_path[depth] = m;
            if (Phase2(cornerRow[i], edgeRow[i], sliceRow[i], through, costs[i], bound, depth + 1))
                return true;
        }
        return false;
    }

    // The moves found, turned back into moves of the cube as given.
    void Keep() {
        std::vector<int> moves;
        for (int i = 0; i < m_length; ++i) {
            const int m = m_run->inverse ? m_path[m_length - 1 - i] : m_path[i];
            const int side = RotatedSide(MoveSide(m), m_run->rotation, true);
            const int power = m_run->inverse ? 2 - MovePower(m) : MovePower(m);
            moves.push_back(3 * (side - 1) + power);
        }
        std::vector<TSideTurn> turns = QuarterTurns(moves);
        if (static_cast<int>(turns.size()) >= m_best)
            return;
        m_best = static_cast<int>(turns.size());
        m_bestTurns = std::move(turns);
        if (m_best <= m_limits.GoodEnough)
            m_stop = true;
    }

    const TSolverTables& m_t;
    const TSearchLimits& m_limits;
    TRun m_runs[RunCount];
    // The moves that may follow each last move (its index + 1; 0 for none), as bits.
    std::uint32_t m_follow[MoveCount + 1] = {};
    const TRun* m_run = nullptr;
    int m_path[MaxPhase1 + MaxPhase2 + 1] = {};
    // The cube after the first i moves of the path, for i up to m_cubesKnown.
    TCubieCube m_cubes[MaxPhase1 + 1];
    int m_cubesKnown = 0;
    int m_length = 0;
    int m_best = NoSolution;
    std::vector<TSideTurn> m_bestTurns;
    std::int64_t m_nodes = 0;
    bool m_stop = false;
};

} // namespace

TSolution SolveCubie(const TCubieCube& cube, const TSolverTables& tables,
                     const TSearchLimits& limits) {
    TSolution s;
    if (cube == SolvedCubie())
        return s;
    s.Turns = TSearch(tables, limits, cube).Run();
    return s;
}

TSolution SolveCube(const TCubeArray& cube, const TSolverTables& tables,
                    const TSearchLimits& limits) {
    TSolution s;
    const TCubieCube pieces = ReadCube(cube, s.Fault);
    if (s.Fault != TCubeFault::None)
        return s;
    return SolveCubie(pieces, tables, limits);
}

} // namespace solver
