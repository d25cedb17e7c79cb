// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/MessageBox.h"

#include "platform/Application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

// A box centred on the screen once it has its final size, which it takes as it is shown.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        Centre(QMargins());
    }
    bool event(QEvent* e) override {
        // A window manager's frame is known only once the box is on screen, and the box
        // stays where its client area was put: centred again then, frame and all.
        if (e->type() == QEvent::WindowActivate && !m_framed && windowHandle()) {
            const QMargins frame = windowHandle()->frameMargins();
            if (!frame.isNull()) {
                m_framed = true;
                Centre(frame);
            }
        }
        return QMessageBox::event(e);
    }

private:
    // Places the client area so that, with a frame of these margins, the whole is centred.
    void Centre(const QMargins& frame) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QSize outer = size().grownBy(frame);
        const QPoint frameTopLeft =
            screen->availableGeometry().center() - QRect(QPoint(), outer).center();
        setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
    }

    bool m_framed = false;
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
        box.exec();
}

} // namespace

void ShowMessage(const QString& text) {
    Show(MessageKind::Message, text);
}

void ShowErrorBox(const QString& text) {
    Show(MessageKind::Error, text);
}
