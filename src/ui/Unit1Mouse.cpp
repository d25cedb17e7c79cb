// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The main window's mouse: turning layers, moving the window, turning the view, the hand.
#include "ui/Unit1Mouse.h"

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/MenuItems.h"
#include "render/Picking.h"
#include "render/ViewRotation.h"
#include "ui/Unit1Hints.h"
#include "ui/Unit1KeyMarks.h"
#include "ui/Unit1Screen.h"
#include "ui/Unit1Turns.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

#include <cmath>

namespace {

// The low eight bits of a whole number of pixels, as signed degrees: 130 gives -126.
std::int8_t LowByteDegrees(Extended difference) {
    const auto whole = static_cast<long long>(difference);
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(whole & 0xFF));
}

} // namespace

TMouseInput::TMouseInput(TForm& window, const TKeyMarks& marks, TMainScreen& screen,
                         TMainHints& hints, TMainTurns& turns, QMenu* menu,
                         const QAction* moveWindow, const QAction* turnView)
    : m_window(window), m_marks(marks), m_screen(screen), m_hints(hints), m_turns(turns),
      m_menu(menu), m_moveWindow(moveWindow), m_turnView(turnView) {}

void TMouseInput::Press(QMouseEvent* e) {
    m_windowDrag = WindowDrag::None;
    m_screen.HideTally();
    m_hints.EndHint();
    if (m_marks.Pick.Z != 0)
        m_screen.DropKeyPick(KeyPickDroppedText());
    m_pressGlobal = e->globalPosition().toPoint();
    m_pressWindowPos = m_window.pos();
    const QPoint at = m_window.ClientPixel(e);
    m_turns.FormMouseDown(e->button(), e->modifiers(), at.x(), at.y());
}

void TMouseInput::Release(QMouseEvent* e) {
    m_windowDrag = WindowDrag::None;
    m_turns.ClearWon();
    const QPoint at = m_window.ClientPixel(e);
    m_turns.FormMouseUp(e->button(), e->modifiers(), at.x(), at.y());
    // The menu comes once the release has done its work, so that a right drag turns a layer
    // and the release never chooses an item; not after a won game's dialogs.
    if (e->button() == Qt::RightButton && !m_turns.Won() && m_window.isVisible() &&
        m_window.isEnabled() && !(Application && Application->Terminated()))
        m_menu->popup(e->globalPosition().toPoint());
}

void TMouseInput::Move(QMouseEvent* e) {
    m_lastGlobalMouse = e->globalPosition().toPoint();
    const QPoint at = m_window.ClientPixel(e);
    FormMouseMove(e->buttons(), at.x(), at.y());
}

void TMouseInput::FormMouseMove(Qt::MouseButtons buttons, int X, int Y) {
    if (!GameState.CubeReady)
        return;
    const bool left = buttons.testFlag(Qt::LeftButton);
    if (Checked(m_moveWindow) && left) {
        DragWindow();
        return;
    }
    if (Checked(m_turnView) && left) {
        RotateViewX(LowByteDegrees(Y - GameState.LastMouseY));
        RotateViewY(LowByteDegrees(GameState.LastMouseX - X));
        m_screen.PaintCube();
    }
    GameState.LastMouseY = Y;
    GameState.LastMouseX = X;
    if (Checked(m_moveWindow) || Checked(m_turnView))
        return; // the modes keep their own cursors

    if (HitTest(X, Y).Z != 0) {
        if (m_window.FormCursor() != crHandPoint)
            m_window.SetFormCursor(crHandPoint);
    } else if (m_window.FormCursor() == crHandPoint) {
        m_window.SetFormCursor(crDefault);
    }
}

void TMouseInput::DragWindow() {
    // The window manager moves the window with the mouse until the button is released; with
    // none, the window follows the mouse itself. Started from a move, never from the press:
    // some window managers stay in move mode after a quick click.
    if (m_windowDrag == WindowDrag::None) {
        if (m_window.windowHandle() && m_window.windowHandle()->startSystemMove()) {
            m_windowDrag = WindowDrag::BySystem;
            return;
        }
        m_windowDrag = WindowDrag::ByHand;
    }
    if (m_windowDrag == WindowDrag::ByHand)
        m_window.move(m_pressWindowPos + (m_lastGlobalMouse - m_pressGlobal));
}
