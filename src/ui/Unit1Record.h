// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/GameTally.h"
#include "model/History.h"

#include <QString>

// The game's record: the history of its turns, its count and time, and the best results kept
// at a win. It calls no other part of the window.
class TGameRecord {
public:
    // A new game: the history, count and time start again; difficulty is the new cube's, or
    // -1 for a loaded cube, whose win keeps no best result.
    void Start(int difficulty);
    // What the next attempt is: a player's turn, or a step back or forward in the history.
    void SetNextStep(TStepKind step) { m_pendingStep = step; }
    // An attempted turn (LastMove when it turned), and the undo copy put back.
    void NoteAttempt(bool turned);
    void NoteUndoCopy();
    // A won game: its best results kept; what to say once the congratulation is closed.
    QString RecordWin();

    THistory& History() { return m_history; }
    const THistory& History() const { return m_history; }
    const TGameTally& Tally() const { return m_tally; }
    // For tests: the game's time on their clock; the count starts again.
    void SetClock(TClock clock) { m_tally = TGameTally(std::move(clock)); }

private:
    THistory m_history;
    TGameTally m_tally;
    TStepKind m_pendingStep = TStepKind::Turn; // what the next attempt is
    int m_rankedDifficulty = -1;               // the new cube's; -1: no best result
};
