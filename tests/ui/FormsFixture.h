// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "ui/Forms.h"

#include <QTimer>

#include <functional>

// The game's state and windows, made anew for each test as the program makes them.
inline void CreateGame() {
    ResetGameState();
    Application = new TApplication;
    CreateForms();
}

inline void DestroyGame() {
    DestroyForms();
    delete Application;
    Application = nullptr;
}

// Runs check on the form as soon as its modal run has begun, then closes it.
inline void WhenModal(TForm* form, std::function<void()> check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, form, check] {
        if (form->InModalRun() && form->isVisible()) {
            poll->stop();
            poll->deleteLater();
            check();
            form->close();
        }
    });
    poll->start(5);
}
