// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// A window to lie below the game, so that a test sees where a click went: it fills the
// screen's free area with one colour, stays below other windows where the window manager
// allows it, never takes the focus, and prints "press X Y" (in its own pixels) on standard
// output for every button pressed on it.
//   click_target RRGGBB
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

#include <cstdio>

namespace {

class TClickTarget : public QRasterWindow {
public:
    explicit TClickTarget(QColor colour) : m_colour(colour) {
        setTitle("click target");
        setFlags(Qt::Window | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), m_colour);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        std::printf("press %d %d\n", at.x(), at.y());
        std::fflush(stdout);
    }

private:
    QColor m_colour;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QColor colour(QString("#") + (argc > 1 ? argv[1] : "5A8A3A"));
    TClickTarget target(colour);
    // The whole free area even where nothing maximises (no window manager).
    target.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    target.showMaximized();
    return app.exec();
}
