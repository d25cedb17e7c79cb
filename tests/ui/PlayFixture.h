// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "FormsFixture.h"

#include "model/GameState.h"
#include "ui/Unit1.h"

#include <QPoint>
#include <QTest>
#include <QTimer>

// The main window on screen in the default view, past its start dialog.
inline void ShowMainWindow() {
    FirstActivation = false;
    Form1->Timer1->stop(); // tests tick the timer themselves
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->PaintCube();
}

// The centre of a sticker's hit rectangle, by its number.
inline QPoint StickerCentre(int number) {
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                for (int f = 1; f <= 6; ++f)
                    if (Cube[z][y][x].Facelet[f] == number) {
                        const TRect& r = Cube[z][y][x].FaceRects[f];
                        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
                    }
    return {};
}

// A drag as a person makes it: press, move there, release.
inline void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Form1, button, {}, from);
    QTest::mouseMove(Form1, (from + to) / 2);
    QTest::mouseMove(Form1, to);
    QTest::mouseRelease(Form1, button, {}, to);
}
