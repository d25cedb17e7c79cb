// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "FormsFixture.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "ui/Unit1.h"

#include <QPoint>
#include <QTest>
#include <QTimer>

// The main window on screen in the default view, past its start dialog.
inline void ShowMainWindow() {
    GameState.FirstActivation = false;
    Form1->Timer1->stop(); // tests tick the timer themselves
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->PaintCube();
}

// The centre of a sticker's hit rectangle, by its number.
inline QPoint StickerCentre(int number) {
    const std::optional<TFaceletRef> face =
        FindFace(GameState.Cube,
                 [number](const TCubie&, const TFaceletRef& f) { return f.Facelet == number; });
    if (!face)
        return {};
    const TRect& r = GameState.Cube[face->Z][face->Y][face->X].FaceRects[face->Face];
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// A drag as a person makes it: press, move there, release.
inline void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Form1, button, {}, from);
    QTest::mouseMove(Form1, (from + to) / 2);
    QTest::mouseMove(Form1, to);
    QTest::mouseRelease(Form1, button, {}, to);
}
