// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/Application.h"

#include <QCoreApplication>

TApplication* Application = nullptr;

void TApplication::SetTitle(const QString& title) {
    m_title = title;
    if (m_mainForm)
        m_mainForm->setWindowTitle(title);
}

void TApplication::RegisterForm(QWidget* form) {
    if (!m_mainForm) {
        m_mainForm = form;
        form->setWindowTitle(m_title);
    }
}

void TApplication::Terminate() {
    m_terminated = true;
    // exit() leaves every event loop of the thread, nested modal runs included.
    QCoreApplication::exit(0);
}
