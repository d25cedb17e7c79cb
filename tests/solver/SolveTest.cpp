// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "SolverFixture.h"

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A scramble as side turns (side, clockwise) and middle-layer turns (layer of the game).
struct Step {
    int side; // 1..6, or 0 for a layer turn
    bool clockwise;
    int layer; // 2, 5, 8 or 11 when side is 0
};

// Starts from a solved cube and makes the steps in order, so the same list gives the same cube
// each time.
reference::Cube Scrambled(const std::vector<Step>& steps) {
    reference::Cube cube;
    for (const Step& s : steps)
        if (s.side != 0)
            cube.TurnSide(s.side, s.clockwise);
        else
            cube.Turn(s.layer, s.clockwise ? 1 : 255);
    return cube;
}

std::vector<Step> Sides(std::initializer_list<std::pair<int, bool>> turns) {
    std::vector<Step> steps;
    for (const auto& [side, clockwise] : turns)
        steps.push_back({side, clockwise, 0});
    return steps;
}

// The well-known superflip, with up as side 3, front 2, right 4, down 5, back 1, left 6;
// a primed letter is a counter-clockwise turn, a 2 two quarter turns.
std::vector<Step> Superflip() {
    const std::string moves = "U R2 F B R B2 R U2 L B2 R U' D' R2 F R' L B2 U2 F2";
    std::vector<Step> steps;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The place of a letter in this string is its side less one: B gives 0 and side 1, L gives
        // 5 and side 6. Spaces, primes and the digit 2 are not found and are skipped; they count
        // only as the character after a letter.
        const std::size_t letter = std::string("BFURDL").find(moves[i]);
        if (letter == std::string::npos)
            continue;
        const int side = static_cast<int>(letter) + 1;
        // The test for the end keeps a letter that closes the string from reading past it.
        const char next = i + 1 < moves.size() ? moves[i + 1] : ' ';
        // "U'" gives one counter-clockwise step and "R2" two clockwise ones, so the 20 moves
        // become 28 quarter turns.
        steps.push_back({side, next != '\'', 0});
        if (next == '2')
            steps.push_back({side, true, 0});
    }
    return steps;
}

std::vector<Step> RandomSteps(unsigned seed, int count, bool layers) {
    // The standard fixes the numbers this engine draws from a seed, and they are used without a
    // library distribution, so a failing scramble can be repeated on any platform.
    std::mt19937 random(seed);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        // Picks 0 to 11 are side turns, two to a side: 7 gives 7 / 2 + 1 = side 4, and being odd
        // it is counter-clockwise. Picks 12 and 13, drawn only with layers, give a middle-layer
        // turn.
        const int pick = static_cast<int>(random() % (layers ? 14 : 12));
        // The braces fix the order of the two draws, direction first and then layer; 2 + 3 * (0 to
        // 3) gives layers 2, 5, 8 and 11.
        if (pick >= 12)
            steps.push_back({0, random() % 2 == 0, static_cast<int>(2 + 3 * (random() % 4))});
        else
            steps.push_back({pick / 2 + 1, pick % 2 == 0, 0});
    }
    return steps;
}

struct SolveCase {
    const char* name;
    std::vector<Step> steps;
};

std::vector<SolveCase> Cases() {
    std::vector<SolveCase> cases = {
        {"solved", {}},
        {"half_turn", Sides({{4, true}, {4, true}})},
        {"two_sides", Sides({{1, true}, {3, false}})},
        {"opposite_sides", Sides({{3, true}, {5, true}})},
        {"superflip", Superflip()},
        {"middle_layer_alone", {{0, true, 2}}},
        {"every_middle_layer", {{0, true, 2}, {0, false, 5}, {0, true, 8}, {0, true, 11}}},
    };
    for (unsigned seed = 1; seed <= 40; ++seed)
        cases.push_back({"random", RandomSteps(seed, 40, false)});
    for (unsigned seed = 100; seed <= 120; ++seed)
        cases.push_back({"random_with_layers", RandomSteps(seed, 40, true)});
    return cases;
}

class SolveTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveTest, SolutionSolvesTheReferenceCube) {
    reference::Cube cube = Scrambled(GetParam().steps);
    const solver::TSolution s = solver::SolveCube(RecordsOf(cube), Tables());
    ASSERT_EQ(s.Fault, solver::TCubeFault::None);
    // The turns are judged by playing them, not by comparing them with the scramble undone, as
    // many different solutions are right. OneColourPerSide does not ask which colour is on which
    // side, so cubes whose centres were moved by layer turns pass too.
    Play(cube, s.Turns);
    EXPECT_TRUE(OneColourPerSide(cube));
    // God's number in quarter turns is 26; a two-phase search stays within a few more.
    EXPECT_LE(s.Turns.size(), 34u);
}

// Many rows share the names "random" and "random_with_layers"; the index makes each test name
// unique, which GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Cubes, SolveTest, ::testing::ValuesIn(Cases()), [](const auto& row) {
    return std::string(row.param.name) + "_" + std::to_string(row.index);
});

TEST(SolveTest, SolvedCubeNeedsNoTurn) {
    const solver::TSolution s = solver::SolveCube(RecordsOf(reference::Cube()), Tables());
    // A refused cube has no turns either, so the fault is needed to tell the two apart.
    EXPECT_EQ(s.Fault, solver::TCubeFault::None);
    EXPECT_TRUE(s.Turns.empty());
}

// One quarter turn away: the one turn back.
TEST(SolveTest, OneQuarterTurnIsUndoneByItsInverse) {
    for (int side = 1; side <= 6; ++side)
        for (bool clockwise : {true, false}) {
            reference::Cube cube;
            cube.TurnSide(side, clockwise);
            const solver::TSolution s = solver::SolveCube(RecordsOf(cube), Tables());
            // Stops the test before Turns[0] is read from an empty list.
            ASSERT_EQ(s.Turns.size(), 1u) << side << clockwise;
            EXPECT_EQ(s.Turns[0].Side, side);
            EXPECT_EQ(s.Turns[0].Clockwise, !clockwise);
        }
}

TEST(SolveTest, SuperflipFlipsEveryEdgeAndNoCorner) {
    // The case above is the superflip: every edge sticker shows the other side's colour.
    const reference::Cube cube = Scrambled(Superflip());
    int edgesWrong = 0, othersWrong = 0;
    for (int n = 1; n <= cube.Count(); ++n) {
        const reference::Sticker& s = cube[n];
        // An edge has exactly one coordinate at 0, a centre two and a corner none.
        const bool edge = (s.x == 0) + (s.y == 0) + (s.z == 0) == 1;
        if (s.colour != reference::Colors[s.side])
            ++(edge ? edgesWrong : othersWrong);
    }
    // 12 edges with two stickers each.
    EXPECT_EQ(edgesWrong, 24);
    EXPECT_EQ(othersWrong, 0);
}

// Every one of the 24 ways the centres can lie after middle-layer turns, scrambled too.
TEST(SolveTest, EveryCentreOrientation) {
    // The stickers are visited in the same order every time, so the list of centre colours
    // identifies how the centres lie.
    std::set<std::vector<TColor>> seen;
    // A search by breadth: each round tries the sequences one layer turn longer than the last,
    // beginning with no turn at all.
    std::vector<std::vector<Step>> frontier = {{}};
    while (seen.size() < 24 && !frontier.empty()) {
        std::vector<std::vector<Step>> next;
        for (const std::vector<Step>& steps : frontier) {
            reference::Cube cube = Scrambled(steps);
            std::vector<TColor> centres;
            for (int n = 1; n <= cube.Count(); ++n)
                if ((cube[n].x == 0) + (cube[n].y == 0) + (cube[n].z == 0) == 2)
                    centres.push_back(cube[n].colour);
            // An orientation met before is dropped with all that would follow from it, since the
            // same turns from there lead to the same orientations.
            if (!seen.insert(centres).second)
                continue;
            // Clockwise turns are enough, as three of them make the counter-clockwise one.
            for (int layer : {2, 5, 8}) {
                std::vector<Step> longer = steps;
                longer.push_back({0, true, layer});
                next.push_back(longer);
            }
            // The side turns come after the layer turns and leave the centres where they are, so
            // the cube is scrambled but keeps the orientation under test.
            std::vector<Step> scrambled = steps;
            // The count of orientations so far, 1 to 24, is the seed, which gives each orientation
            // a scramble of its own.
            for (const Step& s : RandomSteps(static_cast<unsigned>(seen.size()), 30, false))
                scrambled.push_back(s);
            reference::Cube turned = Scrambled(scrambled);
            const solver::TSolution s = solver::SolveCube(RecordsOf(turned), Tables());
            ASSERT_EQ(s.Fault, solver::TCubeFault::None);
            Play(turned, s.Turns);
            EXPECT_TRUE(OneColourPerSide(turned)) << seen.size();
        }
        frontier = next;
    }
    // The loop also ends when no new sequences are left, so reaching all 24 must be checked here.
    EXPECT_EQ(seen.size(), 24u);
}

} // namespace
