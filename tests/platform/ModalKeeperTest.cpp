// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/ModalKeeper.h"
#include "platform/Application.h"
#include "platform/Form.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Counts the times a window was hidden: a window manager's minimise must be undone through
// it, never by hiding and showing the window again (which loses it on some desktops).
class HideCounter : public QObject {
public:
    explicit HideCounter(QWidget* window) { window->installEventFilter(this); }
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // A minimise hides the window too, but from the window system.
        hides += e->type() == QEvent::Hide && !e->spontaneous();
        return false;
    }
};

} // namespace

// While a modal run lasts, a minimised run window or main window comes back, both of them,
// without being hidden; outside a run, and for a window that was not minimised, nothing
// changes.
class ModalKeeperTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Application = new TApplication;
        main = std::make_unique<TForm>(0, 0, 200, 150, Qt::Window);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }
    void cleanup() {
        main.reset();
        delete Application;
        Application = nullptr;
    }

    void minimisedFormComesBackWithTheMainWindow_data() {
        QTest::addColumn<bool>("dialogToo");
        QTest::addColumn<bool>("mainToo");
        QTest::newRow("the dialog") << true << false;
        QTest::newRow("the main window") << false << true;
        QTest::newRow("both, as openbox does") << true << true;
    }
    void minimisedFormComesBackWithTheMainWindow() {
        QFETCH(bool, dialogToo);
        QFETCH(bool, mainToo);
        TForm dialog(10, 10, 120, 90, Qt::Dialog);
        HideCounter dialogHides(&dialog);
        HideCounter mainHides(main.get());
        bool backInRun = false;
        DuringRun([&] {
            if (dialogToo)
                dialog.showMinimized();
            if (mainToo)
                main->showMinimized();
            backInRun =
                QTest::qWaitFor([&] { return !dialog.isMinimized() && !main->isMinimized(); });
            hidden = dialogHides.hides + mainHides.hides;
            dialog.EndModal(1);
        });
        QCOMPARE(dialog.ShowModal(), 1);
        QVERIFY(backInRun);
        QCOMPARE(hidden, 0);
        QVERIFY(main->isVisible());
    }

    void minimisedDialogRunComesBack() {
        QDialog dialog;
        HideCounter hides(&dialog);
        bool backInRun = false;
        DuringRun([&] {
            dialog.showMinimized();
            main->showMinimized();
            backInRun =
                QTest::qWaitFor([&] { return !dialog.isMinimized() && !main->isMinimized(); });
            hidden = hides.hides;
            // A moment hidden does not end the run, as it would end exec().
            dialog.hide();
            dialog.show();
            QTest::qWait(20);
            running = dialog.isVisible();
            dialog.accept();
        });
        QCOMPARE(RunModalDialog(dialog), int(QDialog::Accepted));
        QVERIFY(backInRun);
        QVERIFY(running);
        QCOMPARE(hidden, 0);
    }

    void nothingIsKeptOutsideARun() {
        TForm dialog(10, 10, 120, 90, Qt::Dialog);
        DuringRun([&] { dialog.EndModal(1); });
        dialog.ShowModal();
        main->showMinimized();
        QTest::qWait(50);
        QVERIFY(main->isMinimized());
    }

private:
    // Runs the action once the modal run that follows has begun.
    void DuringRun(std::function<void()> action) { QTimer::singleShot(0, this, std::move(action)); }

    std::unique_ptr<TForm> main;
    bool running = false;
    int hidden = -1;
};

QTEST_MAIN(ModalKeeperTest)
#include "ModalKeeperTest.moc"
