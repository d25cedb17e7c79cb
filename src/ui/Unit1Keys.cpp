// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Playing from the keyboard: a cursor moved from sticker to sticker, picks made with Space or
// Enter that act as a press and a release of the mouse, and the drag modes by arrow keys.
#include "ui/Unit1Keys.h"

#include "model/GameState.h"
#include "model/SideAxes.h"
#include "platform/Application.h"
#include "platform/MenuItems.h"
#include "render/StickerGrid.h"
#include "render/ViewRotation.h"
#include "render/ViewSides.h"
#include "ui/Unit1KeyMarks.h"
#include "ui/Unit1Screen.h"
#include "ui/Unit1Speech.h"
#include "ui/Unit1Turns.h"
#include "ui/texts/SpokenTexts.h"

#include <QAction>
#include <QPoint>
#include <QWidget>

namespace {

// A drag of this many pixels per arrow key turns the view; Shift for fine steps.
constexpr int ViewStep = 5;
constexpr int FineViewStep = 1;
// The window moves this far per arrow key in move-window mode.
constexpr int WindowStep = 10;
constexpr int FineWindowStep = 1;

std::optional<TArrow> ArrowOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return TArrow::Left;
    case Qt::Key_Right:
        return TArrow::Right;
    case Qt::Key_Up:
        return TArrow::Up;
    case Qt::Key_Down:
        return TArrow::Down;
    default:
        return std::nullopt;
    }
}

// The arrow's way on screen, step pixels long.
QPoint ArrowStep(TArrow arrow, int step) {
    switch (arrow) {
    case TArrow::Left:
        return {-step, 0};
    case TArrow::Right:
        return {step, 0};
    case TArrow::Up:
        return {0, -step};
    case TArrow::Down:
        return {0, step};
    }
    return {};
}

} // namespace

TKeyInput::TKeyInput(QWidget& window, TKeyMarks& marks, TMainScreen& screen, TMainSpeech& speech,
                     TMainTurns& turns, const QAction* moveWindow, const QAction* turnView)
    : m_window(window), m_marks(marks), m_screen(screen), m_speech(speech), m_turns(turns),
      m_moveWindow(moveWindow), m_turnView(turnView) {}

bool TKeyInput::StickerKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!GameState.CubeReady)
        return false;
    const std::optional<TArrow> arrow = ArrowOf(key);
    const bool fine = modifiers.testFlag(Qt::ShiftModifier);

    if (arrow && Checked(m_turnView)) {
        // As a drag that far would: down turns about x, right about y the other way.
        const QPoint drag = ArrowStep(*arrow, fine ? FineViewStep : ViewStep);
        RotateViewX(static_cast<std::int8_t>(drag.y()));
        RotateViewY(static_cast<std::int8_t>(-drag.x()));
        const bool picked = m_marks.Pick.Z != 0;
        m_screen.PaintCube(); // drops a pick turned out of sight
        m_speech.Focus(0, picked && m_marks.Pick.Z == 0
                              ? ViewTurnedText() + " " + KeyPickHiddenText()
                              : ViewTurnedText());
        return true;
    }
    if (arrow && Checked(m_moveWindow)) {
        m_window.move(m_window.pos() + ArrowStep(*arrow, fine ? FineWindowStep : WindowStep));
        m_speech.Focus(0, WindowMovedText());
        return true;
    }
    if (!Checked(m_turnView) && !Checked(m_moveWindow) && SideLetterKey(key, modifiers))
        return true;

    const bool select = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!arrow && !select && !(key == Qt::Key_Escape && m_marks.Pick.Z != 0))
        return false;
    if (Checked(m_turnView) || Checked(m_moveWindow))
        return select; // no stickers to pick in the drag modes

    if (key == Qt::Key_Escape) {
        m_screen.DropKeyPick(KeyPickDroppedText());
        return true;
    }

    PickableStickers(m_spots, m_window.width(), m_window.height());
    std::optional<TStickerSpot> at = SpotOf(m_spots, m_marks.Cursor);
    QString news;
    bool sayPick = true;
    if (!m_marks.CursorShown || !at) {
        // Shown again where it was, or first near the middle of the picture.
        if (!at)
            at = NearestSpot(m_spots, {m_screen.Canvas().PaintedBounds().center().x(),
                                       m_screen.Canvas().PaintedBounds().center().y()});
        if (!at)
            return true;
        m_marks.Cursor = at->Sticker;
        m_marks.CursorShown = true;
    } else if (arrow) {
        const std::optional<TGridStep> step = GridStep(m_marks.Cursor, *arrow);
        if (step && SpotOf(m_spots, step->Sticker)) {
            m_marks.Cursor = step->Sticker;
            if (step->CrossedEdge)
                news = OtherSideText();
        } else {
            news = EdgeText();
        }
    } else if (m_marks.Pick.Z == 0) {
        m_marks.Pick = m_marks.Cursor;
        news = KeyPickedText();
        sayPick = false; // once is enough
    } else if (m_marks.IsPicked(m_marks.Cursor)) {
        m_screen.DropKeyPick(KeyPickDroppedText());
        return true;
    } else {
        PlayKeyTurn(*at);
        return true;
    }
    m_screen.PaintCube();
    m_speech.Announce(news, sayPick);
    return true;
}

void TKeyInput::PlayKeyTurn(const TStickerSpot& to) {
    const TFaceletRef pick = m_marks.Pick;
    m_marks.Pick = TFaceletRef{};
    const std::optional<TStickerSpot> from = SpotOf(m_spots, pick);
    const TGridPlace a = GridPlaceOf(pick), b = GridPlaceOf(to.Sticker);
    QString news;
    if (pick.Face != to.Sticker.Face)
        news = OtherSidePickText();
    else if (a.Row != b.Row && a.Column != b.Column)
        news = NotInLineText();
    if (from) {
        // A press on the picked sticker and a release on this one, turning or not.
        m_turns.FormMouseDown(Qt::LeftButton, Qt::NoModifier, from->At.X, from->At.Y);
        m_turns.FormMouseUp(Qt::LeftButton, Qt::NoModifier, to.At.X, to.At.Y);
        if (Application && Application->Terminated())
            return; // the won game's start dialog ended the program
    }
    if (news.isEmpty())
        news = LineTurnedText(a.Row == b.Row, a.Row == b.Row ? a.Row : a.Column,
                              GameState.Cube[pick.Z][pick.Y][pick.X].Colors[pick.Face]);
    m_screen.PaintCube();
    m_speech.Announce(news);
}

bool TKeyInput::SideLetterKey(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<TSeenSide> seen = SeenSideOfLetter(key);
    if (!seen || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    m_turns.PlaySideTurn(*seen, !modifiers.testFlag(Qt::ShiftModifier));
    return true;
}
