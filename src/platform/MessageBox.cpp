// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/MessageBox.h"

#include "platform/Application.h"
#include "platform/FrameExtents.h"
#include "platform/ModalKeeper.h"
#include "platform/PlatformTexts.h"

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
// frame), and some place a box elsewhere all the same (kwin_x11 under load, its top-left at
// the middle): once the box is on screen, it is looked at for a moment, and moved once if it
// is not where it was meant to be.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        if (!windowHandle())
            return;
        setGeometry(Centred(FrameExtentsBeforeShow(windowHandle())));
        windowHandle()->installEventFilter(this);
        m_placeChecked = false;
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        // On screen: the window manager has placed it.
        if (watched == windowHandle() && e->type() == QEvent::Expose && !m_placeChecked &&
            windowHandle()->isExposed()) {
            m_placeChecked = true; // once a show: after that the player may move it
            m_checks = PlaceChecks;
            m_placeCheck.start(PlaceCheckInterval, this);
        }
        return QMessageBox::eventFilter(watched, e);
    }

    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() != m_placeCheck.timerId())
            return QMessageBox::timerEvent(e);
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QRect meant = Centred(frame);
        if (geometry() != meant) {
            setGeometry(meant);
            m_placeCheck.stop();
        } else if (!frame.isNull() || --m_checks <= 0) {
            // Where it should be, with its frame known, or long enough without one.
            m_placeCheck.stop();
        }
    }

private:
    static constexpr int PlaceCheckInterval = 20; // ms
    static constexpr int PlaceChecks = 25;

    QRect Centred(const QMargins& frame) const {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return geometry();
        const QSize outer = size().grownBy(frame);
        const QPoint frameTopLeft =
            screen->availableGeometry().center() - QRect(QPoint(), outer).center();
        return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size());
    }

    QBasicTimer m_placeCheck;
    bool m_placeChecked = false;
    int m_checks = 0;
};

void Show(MessageKind kind, const QString& text) {
    const QString caption = Application ? Application->Title() : QString();
    QString lines = text;
    lines.replace(QChar('\r'), QChar('\n')); // styles differ on a lone carriage return
    CentredMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                          caption, lines, QMessageBox::Ok);
    box.setObjectName(kind == MessageKind::Error ? "ErrorBox" : "MessageBox");
    box.button(QMessageBox::Ok)->setText(MessageBoxButtonText());
    box.setTextFormat(Qt::PlainText);
    // The title as its name; its lines a screen reader reads from the label, once (a
    // description with the same lines would have them read twice).
    box.setAccessibleName(caption);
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
