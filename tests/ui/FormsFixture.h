// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ModalWatchdog.h"

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "ui/Forms.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// The pauses the game asked for since the game was made, in milliseconds: tests do not wait
// them out.
inline std::vector<int> Pauses;

// The game's state and windows, made anew for each test as the program makes them.
inline void CreateGame() {
    ResetGameState();
    Application = new TApplication;
    CreateForms();
    Pauses.clear();
    Form1->SetPauseForTests([](int milliseconds) { Pauses.push_back(milliseconds); });
    WatchForUnansweredModals(Form1);
}

// Message boxes shown while the hook is set, in order, as the player would see them.
struct ShownBox {
    MessageKind kind;
    QString caption;
    QString text; // its lines, each ended by a line feed but the last
    QMessageBox::Icon icon;
    QStringList buttons;
};

inline ShownBox AsShown(MessageKind kind, const QMessageBox& box) {
    QStringList buttons;
    for (const QAbstractButton* button : box.buttons())
        buttons << button->text();
    return {kind, box.windowTitle(), box.text(), box.icon(), buttons};
}

inline void RecordBoxes(std::vector<ShownBox>& boxes) {
    Application->SetMessageBoxHook([&boxes](MessageKind kind, const QMessageBox& box) {
        boxes.push_back(AsShown(kind, box));
    });
}

// A text of the game as its box shows it: a line at each carriage return.
inline QString Lines(QString text) {
    return text.replace(QChar('\r'), QChar('\n'));
}

inline void DestroyGame() {
    const bool ended = Application->Terminated();
    DestroyForms();
    delete Application;
    Application = nullptr;
    // A game that quit told every event loop of the process to end at once, later ones too,
    // until the application's own loop runs again: run it for a moment, so that the next
    // test's modal runs and waits work.
    if (ended) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

// A game whose message boxes are recorded in boxes instead of shown, and its end.
inline void CreateGameRecordingBoxes(std::vector<ShownBox>& boxes) {
    CreateGame();
    RecordBoxes(boxes);
}
inline void DestroyGameRecordingBoxes(std::vector<ShownBox>& boxes) {
    boxes.clear();
    DestroyGame();
}

// Runs check on the form as soon as its modal run has begun and it is active (keys go to the
// widget that activation focuses), then closes it unless told not to. The poll belongs to the
// form, so that it never outlives the test's windows; after patience milliseconds (ten seconds
// unless told) it runs check on a form that never became active, or gives up on a modal run
// that never began. Delete the returned timer to stop waiting sooner.
inline QPointer<QTimer> WhenModal(TForm* form, std::function<void()> check, bool close = true,
                                  int patience = 10000) {
    auto* poll = new QTimer(form);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, form, [poll, form, check, close, started, patience] {
        const bool shown = form->InModalRun() && form->isVisible();
        // The offscreen platform does not tell a window shown again that it is still active.
        const bool active =
            form->isActiveWindow() || QGuiApplication::focusWindow() == form->windowHandle();
        const bool expired = started->hasExpired(patience);
        if (!(shown && active) && !expired)
            return;
        poll->stop();
        poll->deleteLater();
        if (!shown) {
            qWarning("WhenModal: no modal run of %s began", qPrintable(form->objectName()));
            return;
        }
        if (!active)
            qWarning("WhenModal: %s never became active", qPrintable(form->objectName()));
        check();
        if (close)
            form->close();
    });
    poll->start(5);
    return poll;
}
