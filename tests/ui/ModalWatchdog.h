// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// A modal run that nobody answers would hang the test until ctest's timeout, without a word:
// past a deadline the running test fails, saying which window it was, and the window is
// closed so that the test goes on to its end.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "platform/Form.h"

#include <memory>

// Seconds one modal window may stay up unanswered: the tests' own waits give up after ten.
constexpr int UnansweredModalSeconds = 15;

// The window of the innermost modal run: a dialog's, or a form's (whose run disables the
// other windows itself).
inline QWidget* ModalRunWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm*>(w); form && form->InModalRun())
            return form;
    return nullptr;
}

// Watches while owner lives.
inline void WatchForUnansweredModals(QObject* owner) {
    auto* poll = new QTimer(owner);
    auto since = std::make_shared<QElapsedTimer>();
    auto seen = std::make_shared<QPointer<QWidget>>();
    QObject::connect(poll, &QTimer::timeout, owner, [since, seen] {
        QWidget* modal = ModalRunWindow();
        if (modal != seen->data()) {
            *seen = modal;
            since->start();
            return;
        }
        if (!modal || !since->hasExpired(UnansweredModalSeconds * 1000))
            return;
        const QString what =
            QString("%1 \"%2\" (%3) was left unanswered for %4 s")
                .arg(modal->metaObject()->className(), modal->windowTitle(), modal->objectName())
                .arg(UnansweredModalSeconds);
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        since->start();
        modal->close();
    });
    poll->start(100);
}
