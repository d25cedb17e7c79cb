// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "SolverFixture.h"

#include "model/Construction.h"
#include "model/GameState.h"
#include "model/LayerTables.h"
#include "model/Turns.h"
#include "solver/CubeReading.h"
#include "solver/CubieCube.h"

namespace {

// Checks that the solver, the game and the reference cube mean the same thing by a quarter turn of
// a side. Each row turns a solved cube in the game or in the reference, reads it back through
// ReadCube and compares it with the solver's own move on its solved cube. A last test checks the
// solver's moves against each other.
struct Turn {
    int side;
    bool clockwise;
};

class MoveMappingTest : public ::testing::TestWithParam<Turn> {};

// The solver's own quarter turn of a side, from the solved cube.
solver::TCubieCube SolverTurn(const Turn& t) {
    // Moves are numbered three to a side: clockwise, half turn, counter-clockwise. Side 4
    // counter-clockwise is 3 * 3 + 2 = 11.
    return solver::Moved(solver::SolvedCubie(), 3 * (t.side - 1) + (t.clockwise ? 0 : 2));
}

TEST_P(MoveMappingTest, SolverTurnIsTheGamesSideTurn) {
    // The game's turn works on the global GameState, so cube and layers are built anew for each
    // row.
    ResetGameState();
    BuildCube();
    BuildLayers();
    ASSERT_TRUE(ApplyMove(SideTurn(GetParam().side, GetParam().clockwise)));
    solver::TCubeFault fault;
    const solver::TCubieCube game = solver::ReadCube(GameState.Cube, fault);
    // Checked first, so that a cube ReadCube refuses is reported by its fault and not as a wrong
    // turn.
    ASSERT_EQ(fault, solver::TCubeFault::None);
    EXPECT_EQ(game, SolverTurn(GetParam()));
}

TEST_P(MoveMappingTest, SolverTurnIsTheReferenceTurn) {
    reference::Cube cube;
    cube.TurnSide(GetParam().side, GetParam().clockwise);
    solver::TCubeFault fault;
    const solver::TCubieCube read = solver::ReadCube(RecordsOf(cube), fault);
    ASSERT_EQ(fault, solver::TCubeFault::None);
    EXPECT_EQ(read, SolverTurn(GetParam()));
}

// Four quarter turns the same way come back; a turn and its inverse too.
TEST_P(MoveMappingTest, FourQuarterTurnsComeBack) {
    solver::TCubieCube c = solver::SolvedCubie();
    for (int i = 0; i < 4; ++i)
        c = solver::Moved(c, 3 * (GetParam().side - 1));
    EXPECT_EQ(c, solver::SolvedCubie());
    // Adding 1 picks the half turn: 90 + 180 = 270 degrees is the counter-clockwise turn, and 270
    // + 180 = 450 is the clockwise one again.
    EXPECT_EQ(solver::Moved(SolverTurn(GetParam()), 3 * (GetParam().side - 1) + 1),
              SolverTurn({GetParam().side, !GetParam().clockwise}));
}

INSTANTIATE_TEST_SUITE_P(AllQuarterTurns, MoveMappingTest,
                         ::testing::Values(Turn{1, true}, Turn{1, false}, Turn{2, true},
                                           Turn{2, false}, Turn{3, true}, Turn{3, false},
                                           Turn{4, true}, Turn{4, false}, Turn{5, true},
                                           Turn{5, false}, Turn{6, true}, Turn{6, false}));

} // namespace
