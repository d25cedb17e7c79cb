// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The main window's timer: the title marquee and the automatic rotation.
#include "ui/Unit1Timer.h"

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/MenuItems.h"
#include "render/ViewRotation.h"
#include "ui/Marquee.h"
#include "ui/Unit1Screen.h"

#include <QTimer>
#include <QWidget>

// One repeating timer, running from construction, drives both jobs: each tick first advances the
// title's count, kept in GameState, then may turn and repaint the cube.
TMainTimer::TMainTimer(QWidget& window, TMainScreen& screen, const QAction* automatic,
                       std::function<void()> marqueeStepped)
    : m_screen(screen), m_automatic(automatic), m_marqueeStepped(std::move(marqueeStepped)) {
    Timer1 = new QTimer(&window);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    // The lambda holds this object's address, so the object must outlive the timer's ticks.
    QObject::connect(Timer1, &QTimer::timeout, Timer1, [this] { Timer1Timer(); });
    Timer1->start();
}

void TMainTimer::Timer1Timer() {
    // Counts 0 to 3 only add one; the fifth tick finds 4 and steps the title, so every 500 ms.
    if (GameState.MarqueeTicks < 4) {
        ++GameState.MarqueeTicks;
    } else {
        GameState.MarqueeTicks = 0;
        Application->SetTitle(Rotated(Application->Title()));
        // Called after the title has changed; an empty function would throw here.
        m_marqueeStepped();
    }
    if (Checked(m_automatic) && GameState.CubeReady) {
        RotateViewX(1);
        RotateViewY(1);
        // One paint after both rotations, so a tick shows a single frame.
        m_screen.PaintCube();
    }
}
