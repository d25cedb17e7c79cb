// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class TGameRecord;
class TMainScreen;
class TMainSpeech;
class TMainTurns;

// The history keys: Backspace takes back one more turn, Shift with it redoes one, T says and
// shows the move count and the time. It calls the turns, the record, the screen and the
// speech below it.
class THistoryKeys {
public:
    THistoryKeys(TGameRecord& record, TMainTurns& turns, TMainScreen& screen, TMainSpeech& speech);

    // true when the key was one of them.
    bool HistoryKey(int key, Qt::KeyboardModifiers modifiers);

private:
    // The history step that UndoMove or RedoMove gives, through the turns.
    void StepHistory(bool redo);

    TGameRecord& m_record;
    TMainTurns& m_turns;
    TMainScreen& m_screen;
    TMainSpeech& m_speech;
};
