// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/ModalKeeper.h"
#include "platform/Application.h"
#include "platform/FileBrowser.h"
#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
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

// Returns once every event posted before the call, and what those posted in turn, has been
// handled: two rounds of posted events, each behind the window system's events of its time.
void Settle() {
    for (int round = 0; round < 2; ++round) {
        bool reached = false;
        QTimer::singleShot(0, [&reached] { reached = true; });
        QVERIFY(QTest::qWaitFor([&reached] { return reached; }, 10000));
    }
}

// Minimises the window as a window manager would, and tells whether it is still minimised
// once everything the minimise set going has been handled.
bool StaysMinimised(QWidget* window) {
    QSignalSpy changed(window->windowHandle(), &QWindow::windowStateChanged);
    window->showMinimized();
    if (!QTest::qWaitFor([&] { return !changed.isEmpty(); }, 10000))
        return false;
    Settle();
    return window->isMinimized();
}

// The window that has the keys.
bool HasTheKeys(const QWidget* window) {
    return QGuiApplication::focusWindow() == window->windowHandle();
}

// A window of the run that takes the keys away from the run's window while it is minimised,
// as the window manager gives them to another window.
struct KeyThief {
    explicit KeyThief(QWidget* run) : window(run, Qt::Window) {
        window.resize(50, 40);
        window.show();
    }
    bool Steal() {
        window.activateWindow();
        return QTest::qWaitFor([this] { return HasTheKeys(&window); }, 10000);
    }
    QWidget window;
};

// Runs action on the modal widget of type T once it is on screen, then (unless action ended
// it) at the deadline closes every modal run so that a failing test never hangs.
template <typename T>
class WhenShown {
public:
    explicit WhenShown(std::function<void(T*)> action) : m_action(std::move(action)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* shown = qobject_cast<T*>(QApplication::activeModalWidget());
            if (m_done || !shown || !shown->isVisible() || !shown->windowHandle() ||
                !shown->windowHandle()->isExposed())
                return;
            m_done = true;
            m_action(shown);
        });
        m_poll.start(5);
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, [] {
            qWarning("WhenShown: a modal run was still going at the deadline");
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_deadline.start(20000);
    }
    bool Done() const { return m_done; }

private:
    std::function<void(T*)> m_action;
    QTimer m_poll, m_deadline;
    bool m_done = false;
};

} // namespace

// While a modal run lasts, a minimised run window or main window comes back, both of them,
// without being hidden, and the run's window has the keys; outside a run, and for a window
// that was not minimised, nothing changes.
class ModalKeeperTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Application = new TApplication;
        Application->SetTitle("VOLTRIX");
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
        bool returned = false;
        DuringRun([&] {
            dialog.showMinimized();
            main->showMinimized();
            backInRun =
                QTest::qWaitFor([&] { return !dialog.isMinimized() && !main->isMinimized(); });
            hidden = hides.hides;
            // A moment hidden does not end the run, as it would end exec(): the run still
            // handles an event posted after it.
            dialog.hide();
            dialog.show();
            QTimer::singleShot(0, &dialog, [&] {
                running = !returned && dialog.isVisible();
                dialog.accept();
            });
        });
        QCOMPARE(RunModalDialog(dialog), int(QDialog::Accepted));
        returned = true;
        QVERIFY(backInRun);
        QVERIFY(running);
        QCOMPARE(hidden, 0);
    }

    void nothingIsKeptOutsideARun() {
        TForm dialog(10, 10, 120, 90, Qt::Dialog);
        DuringRun([&] { dialog.EndModal(1); });
        dialog.ShowModal();
        QVERIFY(StaysMinimised(main.get()));
    }

    // A window brought back takes the keys again: without them a keyboard player is stuck.
    void theRunWindowBroughtBackHasTheKeys() {
        TForm dialog(10, 10, 120, 90, Qt::Dialog);
        bool stolen = false, back = false, keys = false;
        DuringRun([&] {
            KeyThief thief(&dialog);
            stolen = thief.Steal();
            dialog.showMinimized();
            main->showMinimized();
            back = QTest::qWaitFor([&] { return !dialog.isMinimized() && !main->isMinimized(); });
            keys = QTest::qWaitFor([&] { return HasTheKeys(&dialog); }, 10000);
            dialog.EndModal(1);
        });
        QCOMPARE(dialog.ShowModal(), 1);
        QVERIFY(stolen);
        QVERIFY(back);
        QVERIFY(keys);
    }

    // The real message boxes and file dialogs: while one is up it is kept on screen with the
    // game; once it is answered the game has its keys back, is enabled, and a minimise of it
    // stays (a run that never ended would bring it back at every minimise).
    void aBoxOrFileDialogRunEnds_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("message box") << 0;
        QTest::newRow("error box") << 1;
        QTest::newRow("open dialog") << 2;
        QTest::newRow("save dialog") << 3;
    }
    void aBoxOrFileDialogRunEnds() {
        QFETCH(int, kind);
        main->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return HasTheKeys(main.get()); }));
        for (int time = 0; time < 2; ++time) {
            bool back = false, keys = false, stolen = false;
            WhenShown<QDialog> answer([&](QDialog* shown) {
                KeyThief thief(shown);
                stolen = thief.Steal();
                shown->showMinimized();
                main->showMinimized();
                back = QTest::qWaitFor(
                    [&] { return !shown->isMinimized() && !main->isMinimized(); }, 10000);
                keys = QTest::qWaitFor([&] { return HasTheKeys(shown); }, 10000);
                shown->reject();
            });
            if (kind < 2) {
                (kind == 0 ? ShowMessage : ShowErrorBox)("Une ligne");
            } else {
                TFileDialog dialog(main.get(),
                                   kind == 2 ? TFileDialog::Mode::Open : TFileDialog::Mode::Save,
                                   "VOLTRIX", "VOLTRIX (*.vx3)", "vx3");
                QVERIFY(!dialog.Execute());
            }
            QVERIFY(answer.Done());
            QVERIFY(stolen);
            QVERIFY(back);
            QVERIFY(keys);
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(main->isEnabled());
            QVERIFY(main->isVisible());
            QVERIFY(!main->isMinimized());
        }
        QVERIFY(StaysMinimised(main.get()));
    }

    // An error box over the start dialog: the three windows come back together, the box with
    // the keys; once the box is answered, the start dialog's run still keeps the dialog and
    // the game, and gives the keys to the dialog.
    void nestedRunsKeepEveryWindow() {
        TForm dialog(10, 10, 120, 90, Qt::Dialog);
        bool boxBack = false, boxKeys = false, afterBox = false, dialogKeys = false;
        bool stolen = false, stolenFromBox = false;
        DuringRun([&] {
            WhenShown<QMessageBox> answer([&](QMessageBox* box) {
                KeyThief thief(box);
                stolenFromBox = thief.Steal();
                box->showMinimized();
                dialog.showMinimized();
                main->showMinimized();
                boxBack = QTest::qWaitFor(
                    [&] {
                        return !box->isMinimized() && !dialog.isMinimized() && !main->isMinimized();
                    },
                    10000);
                boxKeys = QTest::qWaitFor([&] { return HasTheKeys(box); }, 10000);
                box->accept();
            });
            ShowErrorBox("Accès au fichier refusé");
            KeyThief thief(&dialog);
            stolen = thief.Steal();
            dialog.showMinimized();
            main->showMinimized();
            afterBox = QTest::qWaitFor(
                [&] { return !dialog.isMinimized() && !main->isMinimized(); }, 10000);
            dialogKeys = QTest::qWaitFor([&] { return HasTheKeys(&dialog); }, 10000);
            dialog.EndModal(1);
        });
        QCOMPARE(dialog.ShowModal(), 1);
        QVERIFY(stolenFromBox);
        QVERIFY(boxBack);
        QVERIFY(boxKeys);
        QVERIFY(stolen);
        QVERIFY(afterBox);
        QVERIFY(dialogKeys);
        QVERIFY(main->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return HasTheKeys(main.get()); }, 10000));
        QVERIFY(StaysMinimised(main.get()));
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
