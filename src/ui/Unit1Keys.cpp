// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Playing from the keyboard: a cursor moved from sticker to sticker, picks made with Space or
// Enter that act as a press and a release of the mouse, and the drag modes by arrow keys.
#include "ui/Unit1.h"

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/MenuItems.h"
#include "render/ViewRotation.h"
#include "ui/Messages.h"

#include <QPoint>

namespace {

// A drag of this many pixels per arrow key turns the view; Shift for fine steps.
constexpr int ViewStep = 5;
constexpr int FineViewStep = 1;
// The window moves this far per arrow key in move-window mode.
constexpr int WindowStep = 10;
constexpr int FineWindowStep = 1;

bool SameSticker(const TFaceletRef& a, const TFaceletRef& b) {
    return a.Z != 0 && a.Z == b.Z && a.Y == b.Y && a.X == b.X && a.Face == b.Face;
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

// Row and column of a sticker on its side, from its cubie's indexes across the side.
void RowAndColumn(const TFaceletRef& s, int& row, int& column) {
    switch (s.Face) {
    case 1:
    case 2: // across z
        row = s.Y, column = s.X;
        break;
    case 3:
    case 5: // across y
        row = s.Z, column = s.X;
        break;
    default: // across x
        row = s.Z, column = s.Y;
        break;
    }
}

// The colour of the middle sticker of a face slot's side.
TColor SideColor(int face) {
    static constexpr int middle[7][3] = {{2, 2, 2}, {1, 2, 2}, {3, 2, 2}, {2, 1, 2},
                                         {2, 2, 3}, {2, 3, 2}, {2, 2, 1}};
    const int* m = middle[face];
    return Cube[m[0]][m[1]][m[2]].Colors[face];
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
        PaintCube();
        return true;
    }
    if (arrow && Checked(deplacercub1)) {
        move(pos() + ArrowStep(*arrow, fine ? FineWindowStep : WindowStep));
        return true;
    }

    const bool select = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!arrow && !select && !(key == Qt::Key_Escape && m_keyPick.Z != 0))
        return false;
    if (Checked(pivoterall1) || Checked(deplacercub1))
        return select; // no stickers to pick in the drag modes

    if (key == Qt::Key_Escape) {
        m_keyPick = TFaceletRef{};
        PaintCube();
        AnnounceKeyCursor();
        return true;
    }

    PickableStickers(m_spots, width(), height());
    std::optional<TStickerSpot> at = SpotOf(m_spots, m_keyCursor);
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
        if (const std::optional<TStickerSpot> next = NextSpot(m_spots, *at, *arrow))
            m_keyCursor = next->Sticker;
    } else if (m_keyPick.Z == 0) {
        m_keyPick = m_keyCursor;
    } else if (SameSticker(m_keyPick, m_keyCursor)) {
        m_keyPick = TFaceletRef{};
    } else {
        // A press on the picked sticker and a release on this one.
        const std::optional<TStickerSpot> from = SpotOf(m_spots, m_keyPick);
        m_keyPick = TFaceletRef{};
        if (from) {
            const TPoint to = at->At;
            FormMouseDown(Qt::LeftButton, modifiers, from->At.X, from->At.Y);
            FormMouseUp(Qt::LeftButton, modifiers, to.X, to.Y);
            if (Application && Application->Terminated())
                return true; // the won game's start dialog ended the program
        }
    }
    PaintCube();
    AnnounceKeyCursor();
    return true;
}

void TForm1::PaintKeyMarks() {
    if (!m_keyCursorShown && m_keyPick.Z == 0)
        return;
    PickableStickers(m_spots, width(), height());
    if (m_keyPick.Z != 0)
        if (const std::optional<TStickerSpot> pick = SpotOf(m_spots, m_keyPick))
            PaintStickerPick(m_canvas, *pick);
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
    AnnounceKeyCursor();
}

void TForm1::AnnounceKeyCursor() {
    // The window's name follows the cursor: a screen reader speaks the focused window's name.
    QString text = QStringLiteral("VOLTRIX");
    if (m_keyCursorShown && m_keyCursor.Z != 0) {
        int row = 0, column = 0;
        RowAndColumn(m_keyCursor, row, column);
        text =
            StickerText(SideColor(m_keyCursor.Face), row, column,
                        Cube[m_keyCursor.Z][m_keyCursor.Y][m_keyCursor.X].Colors[m_keyCursor.Face],
                        SameSticker(m_keyPick, m_keyCursor));
    }
    if (text != accessibleName())
        setAccessibleName(text); // which tells a screen reader of the change
}
