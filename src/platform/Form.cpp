// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/ActiveFocus.h"
#include "platform/Application.h"
#include "platform/Iconic.h"
#include "platform/Workspace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <cmath>

TForm::TForm(int left, int top, int clientWidth, int clientHeight, Qt::WindowFlags flags)
    : QWidget(nullptr, flags) {
    // The designed place is the outer window's, frame and all: moved, not given a geometry.
    resize(clientWidth, clientHeight);
    move(left, top);
    if (Application)
        Application->RegisterForm(this);
}

TForm::~TForm() = default;

int TForm::ShowModal() {
    if (Application && Application->Terminated())
        return 0;

    QList<QPointer<QWidget>> disabled;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible() && w->isEnabled()) {
            w->setEnabled(false);
            disabled.append(w);
        }
    }

    KeepAboveMainForm();
    m_modalResult = 0;
    QEventLoop loop;
    m_modalLoop = &loop;
    if (Application)
        Application->Keeper().Begin(this);
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    if (Application)
        Application->Keeper().End(this);
    m_modalLoop = nullptr;
    hide();

    for (const QPointer<QWidget>& w : disabled)
        if (w)
            w->setEnabled(true);
    ReturnFocusToMainForm();
    return m_modalResult;
}

void TForm::EndModal(int result) {
    m_modalResult = result;
    if (m_modalLoop)
        m_modalLoop->exit(result);
}

void TForm::ShowModeless() {
    KeepAboveMainForm();
    // Brought to the front where the player is: from another workspace, from a minimise.
    if (isVisible() && OnAnotherWorkspace(windowHandle()))
        MoveToShownWorkspace(windowHandle());
    if (isVisible() && Iconic(this))
        Deiconify(this);
    else
        show();
    raise();
    activateWindow();
}

void TForm::KeepAboveMainForm() {
    // A dialog of the main window, with or without a window manager, whichever form opened it.
    if (Application && Application->MainForm() && Application->MainForm() != this) {
        winId();
        if (QWindow* owner = Application->MainForm()->windowHandle())
            windowHandle()->setTransientParent(owner);
    }
}

void TForm::SetFormCursor(int id) {
    m_cursor = id;
    switch (id) {
    case crHandPoint:
        setCursor(Qt::PointingHandCursor);
        break;
    case crNoDrop:
        setCursor(Qt::ForbiddenCursor);
        break;
    case crSizeAll:
        setCursor(Qt::SizeAllCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

bool TForm::event(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        // A disabled window takes no activation: a modal run is in front of it.
        if (isActiveWindow()) {
            if (isEnabled())
                FormActivate();
        } else {
            FormDeactivate();
        }
    }
    return QWidget::event(e);
}

void TForm::showEvent(QShowEvent* e) {
    // Once per window: Qt keeps one filter per object.
    windowHandle()->installEventFilter(this);
    if (!m_activeFocus && Application && Application->MainForm() == this)
        m_activeFocus = std::make_unique<TActiveFocus>();
    QWidget::showEvent(e);
}

bool TForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == windowHandle()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            m_windowMouseType = e->type();
            m_windowMousePosition = static_cast<QMouseEvent*>(e)->position();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

QPoint TForm::ClientPixel(const QMouseEvent* e) const {
    // The window's event comes just before the widget's; one sent to the widget alone (by a
    // test, or synthesised) has no window event of its own.
    QPointF at = e->position();
    if (m_windowMouseType == e->type() && m_windowMousePosition.toPoint() == at.toPoint())
        at = m_windowMousePosition;
    return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

void TForm::closeEvent(QCloseEvent* e) {
    // Forms live for the whole run: closing hides them and ends their modal run.
    e->ignore();
    hide();
    EndModal(0);
    if (!m_modalLoop)
        ReturnFocusToMainForm();
}

void TForm::ReturnFocusToMainForm() {
    QWidget* main = Application ? Application->MainForm() : nullptr;
    if (main && main != this && main->isVisible() && main->isEnabled() &&
        !(Application && Application->Terminated()))
        main->activateWindow();
}

void TForm::keyPressEvent(QKeyEvent* e) {
    // Enter presses the focused button; no button is a default one, and Esc does nothing.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click(); // at once, as a mouse click does
            return;
        }
    }
    if (e->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(e);
}
