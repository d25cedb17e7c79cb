// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "ui/Forms.h"

#include <QTimer>

#include <functional>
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
inline void WhenModal(TForm* form, std::function<void()> check, bool close = true) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, form, check, close] {
        if (form->InModalRun() && form->isVisible()) {
            poll->stop();
            poll->deleteLater();
            check();
            if (close)
                form->close();
        }
    });
    poll->start(5);
}
