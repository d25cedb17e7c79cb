// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "PlayFixture.h"

#include "platform/MenuItems.h"
#include "ui/Unit2.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

// Calls the main window's timer handler by hand and checks what a given number of ticks does to
// the title, the banner, the cube's angles and the painting. init() stops the real timer, so no
// tick of its own upsets the counts. Each test starts from a new game, and the title test relies
// on the five-tick count starting afresh with it.
class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGame();
        Form1->Timer1->stop(); // ticks come from the test
    }
    void cleanup() { DestroyGame(); }

    void theTimerRunsFromCreation() {
        DestroyGame(); // a game of its own, whose timer the test has not stopped
        CreateGame();
        QVERIFY(Form1->Timer1->isActive());
        QCOMPARE(Form1->Timer1->interval(), 100);
    }

    void theTitleScrollsEveryFifthTick() {
        Application->SetTitle("ABC");
        // Four ticks are one short of a step. The fifth moves the first character to the end, so
        // ABC becomes BCA, then CAB, and is back at ABC after 15 ticks.
        Tick(4);
        QCOMPARE(Application->Title(), QString("ABC"));
        Tick(1);
        QCOMPARE(Application->Title(), QString("BCA"));
        Tick(5);
        QCOMPARE(Application->Title(), QString("CAB"));
        Tick(5);
        QCOMPARE(Application->Title(), QString("ABC"));
        QCOMPARE(Form1->windowTitle(), QString("ABC"));
        // The short cases: one character rotates onto itself, and an empty title has no first
        // character to move.
        Application->SetTitle("X");
        Tick(5);
        QCOMPARE(Application->Title(), QString("X"));
        Application->SetTitle("");
        Tick(5);
        QCOMPARE(Application->Title(), QString(""));
    }

    // The banner moves only while the start dialog has the focus.
    void theBannerScrollsWhileTheStartDialogIsActive() {
        const QString banner = QString::fromUtf8("*  VOLTRIX * VER 1.000");
        Tick(5);
        QCOMPARE(Form2->Label1->text(), banner);
        QString during;
        WhenModal(Form2, [&] {
            // Ticks move the banner only once the dialog is active. A failure here leaves just the
            // lambda, with during still empty, so the comparison after ShowModal() fails too.
            QVERIFY(QTest::qWaitForWindowActive(Form2));
            Tick(5);
            during = Form2->Label1->text();
        });
        Form2->ShowModal();
        QCOMPARE(during, banner.mid(1) + banner.at(0));
    }

    void automaticRotationTurnsOneDegreeATick() {
        Form1->automatique->trigger();
        Tick(36);
        // The view starts at 45 degrees, and 45 + 36 = 81; the third angle stays at 0.
        QCOMPARE(GameState.CubeBox.Angles[1], Extended(81));
        QCOMPARE(GameState.CubeBox.Angles[2], Extended(81));
        QCOMPARE(GameState.Cube[3][1][2].Angles[1], Extended(81));
        QCOMPARE(GameState.CubeBox.Angles[3], Extended(0));
    }

    // Painting rewrites every hit rectangle: an untouched one shows no paint happened.
    void theTimerNeverPaintsWithoutAutomaticRotation() {
        GameState.Cube[1][1][1].FaceRects[1] = TRect{-9, -9, -9, -9};
        Tick(20);
        QCOMPARE(GameState.Cube[1][1][1].FaceRects[1], (TRect{-9, -9, -9, -9}));
        Form1->automatique->trigger();
        GameState.CubeReady = false;
        Tick(3);
        // Still the starting 45: while CubeReady is false, the three ticks neither turn the cube
        // nor paint it.
        QCOMPARE(GameState.CubeBox.Angles[1], Extended(45));
        QCOMPARE(GameState.Cube[1][1][1].FaceRects[1], (TRect{-9, -9, -9, -9}));
        GameState.CubeReady = true;
        Tick(1);
        QVERIFY(GameState.Cube[1][1][1].FaceRects[1] != (TRect{-9, -9, -9, -9}));
    }

private:
    static void Tick(int count) {
        for (int i = 0; i < count; ++i)
            Form1->Timer1Timer();
    }
};

QTEST_MAIN(TimerTest)
#include "TimerTest.moc"
