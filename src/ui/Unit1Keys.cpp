// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Playing from the keyboard: a cursor moved from sticker to sticker, picks made with Space or
// Enter that act as a press and a release of the mouse, and the drag modes by arrow keys.
#include "ui/Unit1.h"

#include "model/GameState.h"
#include "model/SideAxes.h"
#include "model/Turns.h"
#include "platform/Application.h"
#include "platform/MenuItems.h"
#include "render/StickerGrid.h"
#include "render/ViewRotation.h"
#include "render/ViewSides.h"
#include "ui/texts/SpokenTexts.h"

#include <QPoint>

namespace {

// A drag of this many pixels per arrow key turns the view; Shift for fine steps.
constexpr int ViewStep = 5;
constexpr int FineViewStep = 1;
// The window moves this far per arrow key in move-window mode.
constexpr int WindowStep = 10;
constexpr int FineWindowStep = 1;

// A sticker is picked, and it is this one.
bool IsPicked(const TFaceletRef& pick, const TFaceletRef& sticker) {
    return pick.Z != 0 && SameSticker(pick, sticker);
}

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

bool TForm1::StickerKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!CubeReady)
        return false;
    const std::optional<TArrow> arrow = ArrowOf(key);
    const bool fine = modifiers.testFlag(Qt::ShiftModifier);

    if (arrow && Checked(pivoterall1)) {
        // As a drag that far would: down turns about x, right about y the other way.
        const QPoint drag = ArrowStep(*arrow, fine ? FineViewStep : ViewStep);
        RotateViewX(static_cast<std::int8_t>(drag.y()));
        RotateViewY(static_cast<std::int8_t>(-drag.x()));
        const bool picked = m_keyPick.Z != 0;
        PaintCube(); // drops a pick turned out of sight
        m_spoken.Focus(0, picked && m_keyPick.Z == 0 ? ViewTurnedText() + " " + KeyPickHiddenText()
                                                     : ViewTurnedText());
        return true;
    }
    if (arrow && Checked(deplacercub1)) {
        move(pos() + ArrowStep(*arrow, fine ? FineWindowStep : WindowStep));
        m_spoken.Focus(0, WindowMovedText());
        return true;
    }
    if (!Checked(pivoterall1) && !Checked(deplacercub1) && SideLetterKey(key, modifiers))
        return true;

    const bool select = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!arrow && !select && !(key == Qt::Key_Escape && m_keyPick.Z != 0))
        return false;
    if (Checked(pivoterall1) || Checked(deplacercub1))
        return select; // no stickers to pick in the drag modes

    if (key == Qt::Key_Escape) {
        DropKeyPick(KeyPickDroppedText());
        return true;
    }

    PickableStickers(m_spots, width(), height());
    std::optional<TStickerSpot> at = SpotOf(m_spots, m_keyCursor);
    QString news;
    bool sayPick = true;
    if (!m_keyCursorShown || !at) {
        // Shown again where it was, or first near the middle of the picture.
        if (!at)
            at = NearestSpot(m_spots, {m_canvas.PaintedBounds().center().x(),
                                       m_canvas.PaintedBounds().center().y()});
        if (!at)
            return true;
        m_keyCursor = at->Sticker;
        m_keyCursorShown = true;
    } else if (arrow) {
        const std::optional<TGridStep> step = GridStep(m_keyCursor, *arrow);
        if (step && SpotOf(m_spots, step->Sticker)) {
            m_keyCursor = step->Sticker;
            if (step->CrossedEdge)
                news = OtherSideText();
        } else {
            news = EdgeText();
        }
    } else if (m_keyPick.Z == 0) {
        m_keyPick = m_keyCursor;
        news = KeyPickedText();
        sayPick = false; // once is enough
    } else if (IsPicked(m_keyPick, m_keyCursor)) {
        DropKeyPick(KeyPickDroppedText());
        return true;
    } else {
        PlayKeyTurn(modifiers, *at);
        return true;
    }
    PaintCube();
    Announce(news, sayPick);
    return true;
}

void TForm1::PlayKeyTurn(Qt::KeyboardModifiers modifiers, const TStickerSpot& to) {
    const TFaceletRef pick = m_keyPick;
    m_keyPick = TFaceletRef{};
    const std::optional<TStickerSpot> from = SpotOf(m_spots, pick);
    const TGridPlace a = GridPlaceOf(pick), b = GridPlaceOf(to.Sticker);
    QString news;
    if (pick.Face != to.Sticker.Face)
        news = OtherSidePickText();
    else if (a.Row != b.Row && a.Column != b.Column)
        news = NotInLineText();
    if (from) {
        // A press on the picked sticker and a release on this one, turning or not.
        FormMouseDown(Qt::LeftButton, modifiers, from->At.X, from->At.Y);
        FormMouseUp(Qt::LeftButton, modifiers, to.At.X, to.At.Y);
        if (Application && Application->Terminated())
            return; // the won game's start dialog ended the program
    }
    if (news.isEmpty())
        news = LineTurnedText(a.Row == b.Row, a.Row == b.Row ? a.Row : a.Column,
                              Cube[pick.Z][pick.Y][pick.X].Colors[pick.Face]);
    PaintCube();
    Announce(news);
}

bool TForm1::SideLetterKey(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<TSeenSide> seen = SeenSideOfLetter(key);
    if (!seen || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    const int side = ViewSides().SideAt(*seen);
    const bool clockwise = !modifiers.testFlag(Qt::ShiftModifier);
    PlayMove(TFaceletRef{}, TFaceletRef{}, SideTurn(side, clockwise));
    if (Application && Application->Terminated())
        return true;
    Announce(SideTurnedText(*seen, clockwise));
    return true;
}

void TForm1::DropKeyPick(const QString& news) {
    m_keyPick = TFaceletRef{};
    if (isVisible())
        PaintCube();
    Announce(news);
}

void TForm1::PaintKeyMarks() {
    if (!m_keyCursorShown && m_keyPick.Z == 0)
        return;
    PickableStickers(m_spots, width(), height());
    if (m_keyPick.Z != 0) {
        if (const std::optional<TStickerSpot> pick = SpotOf(m_spots, m_keyPick)) {
            PaintStickerPick(m_canvas, *pick);
        } else {
            // Turned out of sight: a pick the player cannot see would turn nothing later.
            m_keyPick = TFaceletRef{};
            Announce(KeyPickHiddenText());
        }
    }
    if (m_keyCursorShown)
        if (const std::optional<TStickerSpot> at = SpotOf(m_spots, m_keyCursor))
            PaintStickerCursor(m_canvas, *at);
}

void TForm1::HideKeyCursor() {
    if (!m_keyCursorShown)
        return;
    m_keyCursorShown = false;
    if (isVisible())
        PaintCube();
    m_spoken.Focus(0, QString());
}

QString TForm1::StickerName(const TFaceletRef& s, bool sayPick) const {
    const TGridPlace place = GridPlaceOf(s);
    return StickerText(MiddleColour(Cube, s.Face), place.Row, place.Column,
                       Cube[s.Z][s.Y][s.X].Colors[s.Face], sayPick && IsPicked(m_keyPick, s));
}

TSpokenItems::Item TForm1::SpokenSticker(int number) {
    if (!CubeReady)
        return {};
    PickableStickers(m_spots, width(), height());
    for (const TStickerSpot& s : m_spots)
        if (s.Sticker.Facelet == number)
            return {StickerName(s.Sticker),
                    QRect(s.Rect.Left, s.Rect.Top, s.Rect.Right - s.Rect.Left,
                          s.Rect.Bottom - s.Rect.Top)};
    return {};
}

void TForm1::Announce(const QString& news, bool sayPick) {
    if (!m_keyCursorShown || m_keyCursor.Z == 0) {
        m_spoken.Focus(0, news);
        return;
    }
    const QString sticker = StickerName(m_keyCursor, sayPick);
    m_spoken.Focus(m_keyCursor.Facelet, news.isEmpty() ? sticker : news + " " + sticker);
}
