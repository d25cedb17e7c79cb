// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The main window's mouse: turning layers, moving the window, turning the view, the hand.
#include "ui/Unit1.h"

#include "model/GameState.h"
#include "model/Solved.h"
#include "platform/Application.h"
#include "platform/MenuItems.h"
#include "platform/MessageBox.h"
#include "render/Picking.h"
#include "render/ViewRotation.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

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

void TForm1::PlayMove(const TFaceletRef& release, const TFaceletRef& press, TMove move) {
    UndoCube = Cube;
    const bool turned = DoMove(release, press, move);
    NoteAttempt(turned); // counted before the solved test, which may end the game
    if (turned) {
        AnimateMove(LastMove);
        PaintCube();
    }
    // Whether or not a layer turned.
    if (IsSolved())
        Congratulate();
    Annuller1->setEnabled(true);
}

void TForm1::mousePressEvent(QMouseEvent* e) {
    m_windowDrag = WindowDrag::None;
    HideTally();
    EndHint();
    if (m_keyPick.Z != 0)
        DropKeyPick(KeyPickDroppedText());
    m_pressGlobal = e->globalPosition().toPoint();
    m_pressWindowPos = pos();
    const QPoint at = ClientPixel(e);
    FormMouseDown(e->button(), e->modifiers(), at.x(), at.y());
}

void TForm1::mouseReleaseEvent(QMouseEvent* e) {
    m_windowDrag = WindowDrag::None;
    m_congratulated = false;
    const QPoint at = ClientPixel(e);
    FormMouseUp(e->button(), e->modifiers(), at.x(), at.y());
    // The menu comes once the release has done its work, so that a right drag turns a layer
    // and the release never chooses an item; not after a won game's dialogs.
    if (e->button() == Qt::RightButton && !m_congratulated && isVisible() && isEnabled() &&
        !(Application && Application->Terminated()))
        PopupMenu1->popup(e->globalPosition().toPoint());
}

void TForm1::mouseMoveEvent(QMouseEvent* e) {
    m_lastGlobalMouse = e->globalPosition().toPoint();
    const QPoint at = ClientPixel(e);
    FormMouseMove(e->buttons(), at.x(), at.y());
}

void TForm1::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (CubeReady)
        PickDown = HitTest(X, Y); // in every mode
}

void TForm1::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (!CubeReady || Checked(deplacercub1) || Checked(pivoterall1))
        return;
    PickUp = HitTest(X, Y);
    if (PickUp.Z == 0 || PickDown.Facelet == PickUp.Facelet || PickDown.Z == 0)
        return;

    PlayMove(PickUp, PickDown, 0);
    PickUp.Z = 0;
    PickDown.Z = 0;
}

void TForm1::Congratulate() {
    m_congratulated = true;
    Application->SetTitle(QString::fromStdString(TitleText));
    const QString result = RecordWin();
    ShowMessage(CongratulationText(Difficulty, QString::fromStdString(TitleText)));
    Announce(result); // said once the congratulation is closed
    m_startDialog->ShowModal();
}

void TForm1::FormMouseMove(Qt::MouseButtons buttons, int X, int Y) {
    if (!CubeReady)
        return;
    const bool left = buttons.testFlag(Qt::LeftButton);
    if (Checked(deplacercub1) && left) {
        DragWindow();
        return;
    }
    if (Checked(pivoterall1) && left) {
        RotateViewX(LowByteDegrees(Y - LastMouseY));
        RotateViewY(LowByteDegrees(LastMouseX - X));
        PaintCube();
    }
    LastMouseY = Y;
    LastMouseX = X;
    if (Checked(deplacercub1) || Checked(pivoterall1))
        return; // the modes keep their own cursors

    if (HitTest(X, Y).Z != 0) {
        if (FormCursor() != crHandPoint)
            SetFormCursor(crHandPoint);
    } else if (FormCursor() == crHandPoint) {
        SetFormCursor(crDefault);
    }
}

void TForm1::DragWindow() {
    // The window manager moves the window with the mouse until the button is released; with
    // none, the window follows the mouse itself. Started from a move, never from the press:
    // some window managers stay in move mode after a quick click.
    if (m_windowDrag == WindowDrag::None) {
        if (windowHandle() && windowHandle()->startSystemMove()) {
            m_windowDrag = WindowDrag::BySystem;
            return;
        }
        m_windowDrag = WindowDrag::ByHand;
    }
    if (m_windowDrag == WindowDrag::ByHand)
        move(m_pressWindowPos + (m_lastGlobalMouse - m_pressGlobal));
}
