// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "render/StickerCursor.h"

#include <Qt>

#include <vector>

class QAction;
class QWidget;
class TMainScreen;
class TMainSpeech;
class TMainTurns;
struct TKeyMarks;

// Playing from the keyboard: arrows, Space, Enter and Esc move a cursor and pick stickers, a
// face letter turns its side, and the arrows turn the view or move the window in the drag
// modes. It calls the turns, the screen and the speech below it.
class TKeyInput {
public:
    TKeyInput(QWidget& window, TKeyMarks& marks, TMainScreen& screen, TMainSpeech& speech,
              TMainTurns& turns, const QAction* moveWindow, const QAction* turnView);

    // true when the key was one of them.
    bool StickerKey(int key, Qt::KeyboardModifiers modifiers);

private:
    // A second pick on another sticker: the turn, or what keeps it from being one.
    void PlayKeyTurn(const TStickerSpot& to);
    // A turn of the side that a letter names (U, D, L, R, F, B); false for other keys.
    bool SideLetterKey(int key, Qt::KeyboardModifiers modifiers);

    QWidget& m_window;
    TKeyMarks& m_marks;
    TMainScreen& m_screen;
    TMainSpeech& m_speech;
    TMainTurns& m_turns;
    const QAction* m_moveWindow;
    const QAction* m_turnView;
    std::vector<TStickerSpot> m_spots; // reused from key to key
};
