// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "ui/Forms.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// The game's state and windows, made anew for each test as the program makes them.
inline void CreateGame() {
    ResetGameState();
    Application = new TApplication;
    CreateForms();
}

// Message boxes shown while the hook is set, in order.
struct ShownBox {
    MessageKind kind;
    QString caption;
    QString text;
};

inline void RecordBoxes(std::vector<ShownBox>& boxes) {
    Application->SetMessageBoxHook(
        [&boxes](MessageKind kind, const QString& caption, const QString& text) {
            boxes.push_back({kind, caption, text});
        });
}

inline void DestroyGame() {
    DestroyForms();
    delete Application;
    Application = nullptr;
}

// Runs check on the form as soon as its modal run has begun, then closes it unless told not to.
// The poll belongs to the form, so that it never outlives the test's windows, and it gives up
// after ten seconds; delete the returned timer to stop waiting sooner.
inline QPointer<QTimer> WhenModal(TForm* form, std::function<void()> check, bool close = true) {
    auto* poll = new QTimer(form);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, form, [poll, form, check, close, started] {
        if (form->InModalRun() && form->isVisible()) {
            poll->stop();
            poll->deleteLater();
            check();
            if (close)
                form->close();
        } else if (started->hasExpired(10000)) {
            poll->stop();
            poll->deleteLater();
            qWarning("WhenModal: no modal run of %s began", qPrintable(form->objectName()));
        }
    });
    poll->start(5);
    return poll;
}
