// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The history of a game's turns with its cursor, and the one-level undo copy beside it; the
// move count and the time on a clock of the test's own.
#include "model/History.h"
#include "model/GameTally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr TMove A = MakeMove(1, 1), B = MakeMove(7, 255), C = MakeMove(3, 1);

// One step of a script: a turn played (a, b or c), a step back (u) or forward (r), a turn that
// turned nothing (x), the undo copy put back (z), a new cube or load (n).
void Play(THistory& history, char step) {
    switch (step) {
    case 'a':
        return history.Record(A);
    case 'b':
        return history.Record(B);
    case 'c':
        return history.Record(C);
    case 'u':
        if (history.UndoMove())
            history.StepBack();
        return;
    case 'r':
        if (history.RedoMove())
            history.StepForward();
        return;
    case 'x':
        return history.NoTurn();
    case 'z':
        history.UndoCopyRestored();
        return;
    case 'n':
        return history.Clear();
    }
}

// The turns on the cube, as letters: the moves before the cursor.
std::string OnCube(const THistory& history) {
    std::string letters;
    for (std::size_t i = 0; i < history.Cursor(); ++i)
        letters += history.Moves()[i] == A ? 'a' : history.Moves()[i] == B ? 'b' : 'c';
    return letters;
}

struct Case {
    const char* name;
    const char* steps;
    const char* onCube;   // turns before the cursor at the end
    std::size_t size;     // turns kept, redo part included
    const char* undoMove; // what the next undo plays: "a'", "b'", "c'" or "" for nothing
};

// What the README says: Backspace back as far as the start, Shift+Backspace forward in order,
// a new turn after undos drops the redo part, the undo copy moves the cursor to the cube it
// puts back, and a new cube or a load starts again.
const Case Cases[] = {
    {"turns", "abc", "abc", 3, "c'"},
    {"undos", "abcuu", "a", 3, "a'"},
    {"undos past the start", "abuuuu", "", 2, ""},
    {"redos in order", "abcuuur", "a", 3, "a'"},
    {"redos to the end and past", "abuurrr", "ab", 2, "b'"},
    {"a new turn drops the redo part", "abcuuc", "ac", 2, "c'"},
    {"undo copy after a turn", "abz", "a", 2, "a'"},
    {"undo copy after a turn, then redo", "abzr", "ab", 2, "b'"},
    {"undo copy after an undo", "abuz", "ab", 2, "b'"},
    {"undo copy after a redo", "abuurz", "", 2, ""},
    {"undo copy after a turn that turned nothing", "abxz", "ab", 2, "b'"},
    {"undo copy twice", "abzz", "a", 2, "a'"},
    {"new cube", "abn", "", 0, ""},
    {"undo copy from before the new cube", "abnzc", "c", 1, "c'"},
    {"undo copy after a turn of the new game", "abncz", "", 1, ""},
};

class HistoryCase : public ::testing::TestWithParam<Case> {};

TEST_P(HistoryCase, LeavesTheCursorWhereTheStepsSay) {
    const Case& c = GetParam();
    THistory history;
    for (const char* s = c.steps; *s; ++s)
        Play(history, *s);
    EXPECT_EQ(OnCube(history), c.onCube);
    EXPECT_EQ(history.Size(), c.size);
    const std::string undo = c.undoMove;
    const TMove expected = undo.empty()   ? TMove{0}
                           : undo == "a'" ? MakeMove(1, 255)
                           : undo == "b'" ? MakeMove(7, 1)
                                          : MakeMove(3, 255);
    EXPECT_EQ(history.UndoMove(), expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, HistoryCase, ::testing::ValuesIn(Cases), [](const auto& test) {
    std::string name = test.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

TEST(HistoryTest, WhatTheUndoCopyDidIsReported) {
    THistory history;
    history.Record(A);
    EXPECT_EQ(history.UndoCopyRestored(), THistory::TUndoCopy::SteppedBack);
    history.StepForward();
    history.StepBack();
    EXPECT_EQ(history.UndoCopyRestored(), THistory::TUndoCopy::SteppedForward);
    history.NoTurn();
    EXPECT_EQ(history.UndoCopyRestored(), THistory::TUndoCopy::Unchanged);
    history.Clear();
    EXPECT_EQ(history.UndoCopyRestored(), THistory::TUndoCopy::Restarted);
}

TEST(HistoryTest, RedoGivesTheTurnAndUndoItsInverse) {
    THistory history;
    EXPECT_EQ(history.UndoMove(), 0);
    EXPECT_EQ(history.RedoMove(), 0);
    history.Record(MakeMove(12, 1));
    EXPECT_EQ(history.UndoMove(), 12 + 256 * 255);
    history.StepBack();
    EXPECT_EQ(history.RedoMove(), 12 + 256 * 1);
}

TEST(GameTallyTest, CountsEachKindApartAndTimesFromTheFirstStep) {
    std::int64_t now = 1000;
    TGameTally tally([&now] { return now; });
    EXPECT_FALSE(tally.Started());
    now = 4000;
    EXPECT_EQ(tally.Elapsed(), 0);
    tally.Count(TStepKind::Turn);
    now = 4500;
    tally.Count(TStepKind::Turn);
    tally.Count(TStepKind::Undo);
    now = 69000;
    tally.Count(TStepKind::Redo);
    EXPECT_TRUE(tally.Started());
    EXPECT_EQ(tally.Moves(), (TMoveCount{2, 1, 1}));
    EXPECT_EQ(tally.Moves().Total(), 4u);
    EXPECT_EQ(tally.Elapsed(), 65000);
    tally.Restart();
    EXPECT_EQ(tally.Moves(), TMoveCount{});
    EXPECT_EQ(tally.Elapsed(), 0);
    now = 70000;
    tally.Count(TStepKind::Undo);
    now = 70250;
    EXPECT_EQ(tally.Elapsed(), 250);
}

} // namespace
