// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/MessageBox.h"

#include "platform/Application.h"
#include "platform/FrameExtents.h"
#include "platform/ModalKeeper.h"

#include <QBasicTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>

namespace {

// A box centred on the screen, frame and all, from its first show: placed once it has its
// final size, which it takes as it is shown, and before it is on screen, with the frame the
// window manager says it will give. Some answer that before they know (fluxbox says no
// frame): the box is moved once if the frame it gets differs, never later than a moment after.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        if (!windowHandle())
            return;
        m_frame = FrameExtentsBeforeShow(windowHandle());
        PlaceWithin(m_frame);
        m_checks = FrameChecks;
        m_frameCheck.start(FrameCheckInterval, this);
    }

    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() != m_frameCheck.timerId())
            return QMessageBox::timerEvent(e);
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (!frame.isNull()) {
            if (frame != m_frame)
                PlaceWithin(frame);
            m_frameCheck.stop();
        } else if (--m_checks <= 0) {
            m_frameCheck.stop();
        }
    }

private:
    static constexpr int FrameCheckInterval = 20; // ms
    static constexpr int FrameChecks = 50;

    void PlaceWithin(const QMargins& frame) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QSize outer = size().grownBy(frame);
        const QPoint frameTopLeft =
            screen->availableGeometry().center() - QRect(QPoint(), outer).center();
        setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
    }

    QMargins m_frame;
    QBasicTimer m_frameCheck;
    int m_checks = 0;
};

void Show(MessageKind kind, const QString& text) {
    const QString caption = Application ? Application->Title() : QString();
    QString lines = text;
    lines.replace(QChar('\r'), QChar('\n')); // styles differ on a lone carriage return
    CentredMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                          caption, lines, QMessageBox::Ok);
    box.setObjectName(kind == MessageKind::Error ? "ErrorBox" : "MessageBox");
    box.button(QMessageBox::Ok)->setText("OK");
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleName(caption);
    box.setAccessibleDescription(lines);
    if (Application && Application->MessageBoxHook())
        Application->MessageBoxHook()(kind, box);
    else
        RunModalDialog(box);
}

} // namespace

void ShowMessage(const QString& text) {
    Show(MessageKind::Message, text);
}

void ShowErrorBox(const QString& text) {
    Show(MessageKind::Error, text);
}
