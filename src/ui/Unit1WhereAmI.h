// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QAction;
class TMainSpeech;
struct TKeyMarks;

// The keys that say where the player is (I, O, C, P, Ctrl+letter) and a refused undo. They
// change nothing, and call only the speech.
class TWhereAmI {
public:
    TWhereAmI(TMainSpeech& speech, const TKeyMarks& marks, const QAction* undo);

    // true when the key was one of them.
    bool WhereAmIKey(int key, Qt::KeyboardModifiers modifiers);

private:
    TMainSpeech& m_speech;
    const TKeyMarks& m_marks;
    const QAction* m_undo;
};
