// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/MessageBox.h"
#include "platform/ModalKeeper.h"

// The application object: its title is the main window's title (what the taskbar shows)
// and the caption of every message box.
class TApplication {
public:
    QString Title() const { return m_title; }
    void SetTitle(const QString& title);

    // The first form created becomes the main form.
    void RegisterForm(QWidget* form);
    QWidget* MainForm() const { return m_mainForm; }

    // Ends every running modal run and the message loop.
    void Terminate();
    bool Terminated() const { return m_terminated; }

    // Keeps each modal run's window and the main window on screen while the run lasts.
    TModalKeeper& Keeper() { return m_keeper; }

    // For tests: boxes go to the hook instead of the screen while it is set.
    void SetMessageBoxHook(MessageHook hook) { m_messageHook = std::move(hook); }
    const MessageHook& MessageBoxHook() const { return m_messageHook; }

private:
    QString m_title;
    QPointer<QWidget> m_mainForm;
    bool m_terminated = false;
    MessageHook m_messageHook;
    TModalKeeper m_keeper;
};

// The one application object of the process, created by the program entry (or a test).
extern TApplication* Application;
