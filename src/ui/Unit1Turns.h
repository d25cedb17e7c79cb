// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/SideLetters.h"
#include "model/Types.h"

#include <QPointer>
#include <Qt>

class QAction;
class TForm;
class TGameRecord;
class TMainScreen;
class TMainSpeech;

// A turn of the game, from the mouse, the keys, the history or a hint: the undo copy, the
// turn, its note in the record, the animation, the picture, the solved test and a won game's
// congratulation.
class TMainTurns {
public:
    // The menu's items that it reads and enables, and the start dialog that a won game opens.
    struct TItems {
        QAction* Undo;
        QAction* MoveWindow;
        QAction* TurnView;
    };
    TMainTurns(TMainScreen& screen, TMainSpeech& speech, TGameRecord& record, TItems items,
               const QPointer<TForm>& startDialog);

    // A player's turn from two picks (release first), or of move when it is not 0.
    void PlayMove(const TFaceletRef& release, const TFaceletRef& press, TMove move);
    // The side seen at seen turned as its face letter turns it, then said, unless the game
    // ended meanwhile.
    void PlaySideTurn(TSeenSide seen, bool clockwise);
    // The press and release handlers, at client pixels: the turn from the sticker under the
    // one to the sticker under the other, unless a drag mode is on. The button and shift state
    // play no part.
    void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    // Whether a game was won since the last ClearWon.
    bool Won() const { return m_congratulated; }
    void ClearWon() { m_congratulated = false; }

private:
    // The won game: the congratulation, then the start dialog.
    void Congratulate();

    TMainScreen& m_screen;
    TMainSpeech& m_speech;
    TGameRecord& m_record;
    TItems m_items;
    const QPointer<TForm>& m_startDialog;
    bool m_congratulated = false;
};
