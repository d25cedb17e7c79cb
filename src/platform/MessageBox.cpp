// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/MessageBox.h"

#include "platform/Application.h"
#include "platform/FrameExtents.h"
#include "platform/ModalKeeper.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

// A box centred on the screen, frame and all, from its first show: placed once it has its
// final size, which it takes as it is shown, and before it is on screen.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || !windowHandle())
            return;
        const QMargins frame = FrameExtentsBeforeShow(windowHandle());
        const QSize outer = size().grownBy(frame);
        const QPoint frameTopLeft =
            screen->availableGeometry().center() - QRect(QPoint(), outer).center();
        setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
    }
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
