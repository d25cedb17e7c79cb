// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The game's record: the history of its turns, its count and time, and the best results kept
// at a win.
#include "ui/Unit1Record.h"

#include "model/GameState.h"
#include "storage/BestResults.h"
#include "ui/Diagnostics.h"
#include "ui/texts/AnnouncedTexts.h"
#include "ui/texts/ConsoleTexts.h"

#include <cerrno>

void TGameRecord::NoteAttempt(bool turned) {
    if (!turned) {
        m_history.NoTurn();
        return;
    }
    switch (m_pendingStep) {
    case TStepKind::Turn:
        m_history.Record(GameState.LastMove);
        break;
    case TStepKind::Undo:
        m_history.StepBack();
        break;
    case TStepKind::Redo:
        m_history.StepForward();
        break;
    }
    m_tally.Count(m_pendingStep);
}

void TGameRecord::NoteUndoCopy() {
    switch (m_history.UndoCopyRestored()) {
    case THistory::TUndoCopy::SteppedBack:
    case THistory::TUndoCopy::SteppedForward:
        m_tally.Count(TStepKind::Undo);
        break;
    case THistory::TUndoCopy::Restarted:
        // A cube from before the new cube or the load: a game of its own, with no result.
        m_tally.Restart();
        m_rankedDifficulty = -1;
        break;
    case THistory::TUndoCopy::Unchanged:
        break;
    }
}

void TGameRecord::Start(int difficulty) {
    m_history.Clear();
    m_tally.Restart();
    m_rankedDifficulty = difficulty;
    m_pendingStep = TStepKind::Turn;
}

QString TGameRecord::RecordWin() {
    const TMoveCount count = m_tally.Moves();
    const std::int64_t elapsed = m_tally.Elapsed();
    TBeaten beaten;
    // A result needs a game from a new cube, and at least one step of it.
    const bool ranked = m_rankedDifficulty >= 0 && count.Total() > 0;
    const std::string folder = ranked ? DataFolder() : std::string();
    if (ranked && folder.empty()) {
        // Neither XDG_DATA_HOME nor HOME names a folder: nowhere to keep them.
        LogBestResults(BestResultsNotWrittenText("$HOME", ENOENT));
    } else if (ranked) {
        TBestResultsFile file(folder);
        TBestResultsFile::TProblem problem;
        int error = 0;
        TBestTable table = file.Read(problem, error);
        if (problem != TBestResultsFile::TProblem::None)
            LogBestResults(BestResultsIgnoredText(file.Path(), problem, error));
        beaten = Improve(table, m_rankedDifficulty, count.Total(), elapsed);
        if (beaten.Any() && file.Write(table, error) != TBestResultsFile::TProblem::None) {
            LogBestResults(BestResultsNotWrittenText(file.Path(), error));
            beaten = TBeaten{}; // not kept: no record to tell of
        }
    }
    return WonText(count, elapsed, ranked ? m_rankedDifficulty : -1, beaten);
}
