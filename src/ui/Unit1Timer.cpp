// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The main window's timer: the title marquee and the automatic rotation.
#include "ui/Unit1.h"

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/MenuItems.h"
#include "render/ViewRotation.h"
#include "ui/Marquee.h"

#include <QLabel>
#include <QTimer>

void TForm1::CreateTimer() {
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

void TForm1::Timer1Timer() {
    if (MarqueeTicks < 4) {
        ++MarqueeTicks;
    } else {
        MarqueeTicks = 0;
        Application->SetTitle(Rotated(Application->Title()));
        emit marqueeStepped();
    }
    if (Checked(automatique) && CubeReady) {
        RotateViewX(1);
        RotateViewY(1);
        PaintCube();
    }
}
