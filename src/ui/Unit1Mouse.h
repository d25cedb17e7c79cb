// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <Qt>

class QAction;
class QMenu;
class QMouseEvent;
class TForm;
class TMainHints;
class TMainScreen;
class TMainTurns;
struct TKeyMarks;

// The main window's mouse: turning layers, moving the window, turning the view, the hand, and
// the menu on the right button's release. It calls the hints, the turns and the screen below
// it.
class TMouseInput {
public:
    TMouseInput(TForm& window, const TKeyMarks& marks, TMainScreen& screen, TMainHints& hints,
                TMainTurns& turns, QMenu* menu, const QAction* moveWindow, const QAction* turnView);

    // The window's mouse events.
    void Press(QMouseEvent* e);
    void Release(QMouseEvent* e);
    void Move(QMouseEvent* e);
    // A move in client pixels with these buttons down.
    void FormMouseMove(Qt::MouseButtons buttons, int X, int Y);

private:
    // Moves the window with the mouse in move-window mode.
    void DragWindow();

    TForm& m_window;
    const TKeyMarks& m_marks;
    TMainScreen& m_screen;
    TMainHints& m_hints;
    TMainTurns& m_turns;
    QMenu* m_menu;
    const QAction* m_moveWindow;
    const QAction* m_turnView;

    enum class WindowDrag { None, BySystem, ByHand };
    WindowDrag m_windowDrag = WindowDrag::None;
    QPoint m_pressGlobal;     // the mouse on the screen at the last press
    QPoint m_pressWindowPos;  // the window's place then
    QPoint m_lastGlobalMouse; // the mouse on the screen at the last move
};
