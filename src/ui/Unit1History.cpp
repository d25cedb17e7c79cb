// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The game's history: turns taken back and redone, the move count and time said and shown on
// request.
#include "ui/Unit1History.h"

#include "model/GameState.h"
#include "platform/Application.h"
#include "ui/Unit1Record.h"
#include "ui/Unit1Screen.h"
#include "ui/Unit1Speech.h"
#include "ui/Unit1Turns.h"
#include "ui/texts/AnnouncedTexts.h"

THistoryKeys::THistoryKeys(TGameRecord& record, TMainTurns& turns, TMainScreen& screen,
                           TMainSpeech& speech)
    : m_record(record), m_turns(turns), m_screen(screen), m_speech(speech) {}

// Returning false leaves the key to the caller, even when the key has just hidden the tally.
bool THistoryKeys::HistoryKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool tally = key == Qt::Key_T && modifiers == Qt::NoModifier;
    // Done before the test for a ready cube, so a shown tally goes in either case. Shift alone
    // spares it, being only the start of a combination, and T replaces the text itself.
    if (!tally && !m_screen.TallyShown().isEmpty() && key != Qt::Key_Shift)
        m_screen.HideTally(); // the next input takes it away
    if (!GameState.CubeReady)
        return false;
    if (tally) {
        const TGameTally& t = m_record.Tally();
        const QString text = TallyText(t.Moves(), t.Elapsed(), t.Started());
        m_screen.ShowTally(text);
        m_speech.Announce(text);
        return true;
    }
    // Shift is masked out before the test: Backspace and Shift+Backspace pass, Ctrl+Backspace does
    // not.
    if (key != Qt::Key_Backspace || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    StepHistory(modifiers.testFlag(Qt::ShiftModifier));
    return true;
}

void THistoryKeys::StepHistory(bool redo) {
    THistory& history = m_record.History();
    const TMove move = redo ? history.RedoMove() : history.UndoMove();
    // Move 0 means that the history has no step that way; nothing has been changed yet.
    if (move == 0) {
        m_speech.Announce(redo ? NothingToRedoText() : NothingToUndoText());
        return;
    }
    // The kind must be set before PlayMove and put back to Turn right after it, or the player's
    // next turn would count as an undo or redo.
    m_record.SetNextStep(redo ? TStepKind::Redo : TStepKind::Undo);
    // Clears an earlier win, so that the test of Won below speaks for this step.
    m_turns.ClearWon();
    m_turns.PlayMove(TFaceletRef{}, TFaceletRef{}, move);
    m_record.SetNextStep(TStepKind::Turn);
    if (Application && Application->Terminated())
        return; // the won game's start dialog ended the program
    // After a winning step the position in the history is not announced.
    if (!m_turns.Won())
        m_speech.Announce(redo ? RedoneText(history.Cursor(), history.Size())
                               : UndoneText(history.Cursor(), history.Size()));
}
