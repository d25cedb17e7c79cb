// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The game's history: turns taken back and redone, the move count and time said and shown on
// request, and the best results kept at a win.
#include "ui/Unit1.h"

#include "model/GameState.h"
#include "platform/Application.h"
#include "storage/BestResults.h"
#include "ui/Diagnostics.h"
#include "ui/texts/AnnouncedTexts.h"
#include "ui/texts/ConsoleTexts.h"

#include <QKeyEvent>
#include <QTimer>

#include <cerrno>

namespace {

// How long the count and time stay over the window when no input comes.
constexpr int TallyShownMilliseconds = 5000;
// Where they show: the window's top left corner, off the cube at its usual sizes.
constexpr int TallyLeft = 4;
constexpr int TallyTop = 4;
constexpr TColor TallyTextColor = 0x00FFFF; // yellow
constexpr TColor TallyBoxColor = BlackColor;

} // namespace

bool TForm1::HistoryKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool tally = key == Qt::Key_T && modifiers == Qt::NoModifier;
    if (!tally && !m_tallyShown.isEmpty() && key != Qt::Key_Shift)
        HideTally(); // the next input takes it away
    if (!CubeReady)
        return false;
    if (tally) {
        const QString text = TallyText(m_tally.Moves(), m_tally.Elapsed(), m_tally.Started());
        ShowTally(text);
        Announce(text);
        return true;
    }
    if (key != Qt::Key_Backspace || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    StepHistory(modifiers.testFlag(Qt::ShiftModifier));
    return true;
}

void TForm1::StepHistory(bool redo) {
    const TMove move = redo ? m_history.RedoMove() : m_history.UndoMove();
    if (move == 0) {
        Announce(redo ? NothingToRedoText() : NothingToUndoText());
        return;
    }
    m_pendingStep = redo ? TStepKind::Redo : TStepKind::Undo;
    m_congratulated = false;
    PlayMove(TFaceletRef{}, TFaceletRef{}, move);
    m_pendingStep = TStepKind::Turn;
    if (Application && Application->Terminated())
        return; // the won game's start dialog ended the program
    if (!m_congratulated)
        Announce(redo ? RedoneText(m_history.Cursor(), m_history.Size())
                      : UndoneText(m_history.Cursor(), m_history.Size()));
}

void TForm1::NoteAttempt(bool turned) {
    if (!turned) {
        m_history.NoTurn();
        return;
    }
    switch (m_pendingStep) {
    case TStepKind::Turn:
        m_history.Record(LastMove);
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

void TForm1::NoteUndoCopy() {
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

void TForm1::StartHistory(int difficulty) {
    m_history.Clear();
    m_tally.Restart();
    m_rankedDifficulty = difficulty;
    m_pendingStep = TStepKind::Turn;
    HideTally();
}

QString TForm1::RecordWin() {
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

void TForm1::ShowTally(const QString& text) {
    m_tallyShown = text;
    if (!m_tallyTimer) {
        m_tallyTimer = new QTimer(this);
        m_tallyTimer->setObjectName("TallyTimer");
        m_tallyTimer->setSingleShot(true);
        connect(m_tallyTimer, &QTimer::timeout, this, [this] { HideTally(); });
    }
    m_tallyTimer->start(TallyShownMilliseconds);
    PaintCube();
}

void TForm1::HideTally() {
    if (m_tallyTimer)
        m_tallyTimer->stop();
    if (m_tallyShown.isEmpty())
        return;
    m_tallyShown.clear();
    if (isVisible())
        PaintCube();
}

void TForm1::PaintTally() {
    if (m_tallyShown.isEmpty())
        return;
    m_canvas.TextBox(TallyLeft, TallyTop, m_tallyShown, TallyTextColor, TallyBoxColor);
}
