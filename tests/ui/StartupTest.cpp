// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "FormsFixture.h"

#include "model/GameState.h"
#include "platform/Application.h"
#include "ui/Forms.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

// Checks a newly created game: its three windows, the global GameState, the first activation and
// the closing of the main window. QtTest calls init() before each test function and cleanup()
// after it, so each one starts from a game of its own. Creation shows no window, so the test that
// needs an activation shows Form1 itself.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init() { CreateGame(); }
    void cleanup() { DestroyGame(); }

    void createsTheThreeWindowsHidden() {
        QCOMPARE(Application->MainForm(), Form1);
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form2->isVisible());
        QVERIFY(!Form3->isVisible());
        QVERIFY(Form1->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(Form1->geometry(), QRect(348, 129, 482, 453));
        QCOMPARE(Form2->windowTitle(), QString("VOLTRIX"));
        QCOMPARE(Form2->geometry(), QRect(456, 156, 129, 277));
        QCOMPARE(Form3->windowTitle(), QString("Option"));
        QCOMPARE(Form3->geometry(), QRect(431, 158, 180, 178));
        QVERIFY(!Form2->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!Form2->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(Form2->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void creationBuildsTheCubeAndSetsTheTitle() {
        QVERIFY(GameState.CubeReady);
        QVERIFY(GameState.FirstActivation);
        QCOMPARE(GameState.Cube[3][3][3].Facelet[5], Byte{54});
        // The comparison is exact: the double space and the three trailing spaces are part of the
        // expected text.
        QCOMPARE(QString::fromStdString(GameState.TitleText),
                 QString("VOLTRIX : le cube qui  flotte sur le bureau - tournez ses tranches, "
                         "unifiez ses faces !   "));
        QCOMPARE(Application->Title(), QString::fromStdString(GameState.TitleText));
        QCOMPARE(Form1->windowTitle(), Application->Title());
        QVERIFY(!Form1->Image1->isVisible());
        QCOMPARE(Form1->Image1->geometry(), QRect(128, 96, 129, 153));
        QCOMPARE(Form1->Picture().size(), QSize(128, 153));
        // Read from its rows, it is what Qt's own bitmap reader makes of the file.
        const QImage decoded = QImage::fromData(TForm1::EmbeddedPicture(), "BMP");
        // QImage's equality also compares the pixel format, so equal pixels in another format
        // would fail without this conversion.
        QCOMPARE(Form1->Picture().convertToFormat(decoded.format()), decoded);
    }

    void firstActivationOpensTheStartDialogModallyOnce() {
        bool form1DisabledDuringRun = false;
        // Set before show(), because the dialog opens from the activation that follows and the
        // disabled state can only be seen while the modal run lasts.
        WhenModal(Form2, [&] { form1DisabledDuringRun = !Form1->isEnabled(); });
        Form1->show();
        // Activation arrives through the event loop, so this polls instead of checking once.
        QTRY_VERIFY(!GameState.FirstActivation);
        QVERIFY(form1DisabledDuringRun);
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isEnabled());

        // A later activation of the main window does not reopen it.
        Form3->ShowModeless();
        QTRY_VERIFY(Form3->isActiveWindow());
        Form1->activateWindow();
        QTRY_VERIFY(Form1->isActiveWindow());
        // Handles what the second activation may have queued; otherwise a dialog about to open
        // would escape the two checks below.
        QCoreApplication::processEvents();
        QVERIFY(!Form2->isVisible());
        QVERIFY(!Form2->InModalRun());
    }

    void closingTheMainWindowEndsTheApplication() {
        // The window is still hidden here; Qt sends the close event to a hidden widget too.
        Form1->close();
        QVERIFY(Application->Terminated());
    }
};

QTEST_MAIN(StartupTest)

#include "StartupTest.moc"
