// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The options dialog alone, with no main window: each change is told by its own signal.
#include "model/GameState.h"
#include "platform/Application.h"
#include "ui/Unit3.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

// Listens to the dialog's signals with QSignalSpy while its controls are moved by code or by mouse
// clicks. Each test attaches its spy before the change it watches, then checks that exactly one
// signal came and what it carried. The dialog is built anew for each test on a reset game state,
// so the bars start at their defaults and the values set here are real changes. The Application
// object must exist before the dialog is built.
class OptionsSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ResetGameState();
        Application = new TApplication;
        m_dialog = std::make_unique<TForm3>();
    }
    void cleanup() {
        // The dialog goes first, so that it does not outlive the Application object it was built
        // under.
        m_dialog.reset();
        delete Application;
        Application = nullptr;
    }

    void theSliderTellsTheSize() {
        QSignalSpy size(m_dialog.get(), &TForm3::sizeChanged);
        m_dialog->TrackBar1->setValue(7);
        QCOMPARE(size.count(), 1);
        // The signal carries the slider's position, 7, and not the cubie size that the main window
        // derives from it, 15.
        QCOMPARE(size.at(0).at(0).toInt(), 7);
    }

    void theBarTellsTheDifficulty() {
        QSignalSpy difficulty(m_dialog.get(), &TForm3::difficultyChanged);
        m_dialog->ScrollBar1->setValue(40);
        QCOMPARE(difficulty.count(), 1);
        QCOMPARE(difficulty.at(0).at(0).toInt(), 40);
    }

    void theBoxTellsTheAnimation() {
        QSignalSpy animation(m_dialog.get(), &TForm3::animationToggled);
        QTest::mouseClick(m_dialog->CheckBox2, Qt::LeftButton);
        QCOMPARE(animation.count(), 1);
        // The box starts out checked, so the first click switches the animation off.
        QCOMPARE(animation.at(0).at(0).toBool(), false);
        QVERIFY(!m_dialog->AnimationOn());
    }

    void theButtonTellsWhereTheBarsWereLeft() {
        m_dialog->TrackBar1->setValue(12);
        m_dialog->ScrollBar1->setValue(40);
        // Attached after the bars were moved: the message must come from the click and still hold
        // both positions.
        QSignalSpy validated(m_dialog.get(), &TForm3::validated);
        QTest::mouseClick(m_dialog->Button1, Qt::LeftButton);
        QCOMPARE(validated.count(), 1);
        QCOMPARE(validated.at(0).at(0).toString(),
                 QString::fromUtf8("Configuration : taille 12, difficulté 40 tours."));
    }

    // A loaded cube's difficulty moves the bar, which tells it as a move of its own would.
    void aShownDifficultyIsToldToo() {
        QSignalSpy difficulty(m_dialog.get(), &TForm3::difficultyChanged);
        m_dialog->ShowDifficulty(63);
        QCOMPARE(difficulty.count(), 1);
        QCOMPARE(difficulty.at(0).at(0).toInt(), 63);
    }

private:
    std::unique_ptr<TForm3> m_dialog;
};

QTEST_MAIN(OptionsSignalsTest)
#include "OptionsSignalsTest.moc"
