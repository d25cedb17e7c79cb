// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/History.h"

// Keeps the played turns and a cursor between done and redoable ones. UndoMove and RedoMove only
// look up a turn; StepBack and StepForward then move the cursor. m_last remembers the latest
// change so that UndoCopyRestored can reverse it once.
void THistory::Clear() {
    m_moves.clear();
    m_moves.shrink_to_fit(); // a long game's memory goes with it
    m_cursor = 0;
    m_last = TLastStep::Outside;
}

void THistory::Record(TMove move) {
    // With five turns and the cursor at 3, turns 4 and 5 are cut and the new one becomes the
    // fourth.
    m_moves.resize(m_cursor);
    m_moves.push_back(move);
    m_cursor = m_moves.size();
    m_last = TLastStep::Forward;
}

TMove THistory::UndoMove() const {
    return m_cursor == 0 ? TMove{0} : InverseMove(m_moves[m_cursor - 1]);
}

TMove THistory::RedoMove() const {
    return m_cursor == m_moves.size() ? TMove{0} : m_moves[m_cursor];
}

void THistory::StepBack() {
    if (m_cursor == 0)
        return;
    --m_cursor;
    m_last = TLastStep::Back;
}

void THistory::StepForward() {
    if (m_cursor == m_moves.size())
        return;
    ++m_cursor;
    m_last = TLastStep::Forward;
}

void THistory::NoTurn() {
    m_last = TLastStep::None;
}

THistory::TUndoCopy THistory::UndoCopyRestored() {
    const TLastStep last = m_last;
    m_last = TLastStep::None; // the copy is now the cube on screen
    switch (last) {
    case TLastStep::Forward:
        // Cannot go below 0: Record and StepForward both leave the cursor at 1 or more.
        --m_cursor;
        return TUndoCopy::SteppedBack;
    case TLastStep::Back:
        ++m_cursor;
        return TUndoCopy::SteppedForward;
    case TLastStep::Outside:
        m_moves.clear();
        m_cursor = 0;
        return TUndoCopy::Restarted;
    case TLastStep::None:
        break;
    }
    return TUndoCopy::Unchanged;
}
