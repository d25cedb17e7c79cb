// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QAction;
class QTimer;
class QWidget;
class TMainScreen;

// The main window's timer: the title marquee and the automatic rotation. It calls the screen
// below it, and tells of each step of the marquee.
class TMainTimer {
public:
    // Starts the timer, a child of the window.
    TMainTimer(QWidget& window, TMainScreen& screen, const QAction* automatic,
               std::function<void()> marqueeStepped);

    // Every 100 ms.
    void Timer1Timer();

    QTimer* Timer1 = nullptr;

private:
    TMainScreen& m_screen;
    const QAction* m_automatic;
    std::function<void()> m_marqueeStepped;
};
