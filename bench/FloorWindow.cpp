// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The floor the game is measured against: a minimal frameless translucent Qt window of the
// same size and place, painting a few dozen polygons and idling with a 100 ms timer. With
// --animate it redraws on every tick, as the game does while turning automatically.
#include <QApplication>
#include <QPainter>
#include <QPolygon>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace {

class FloorWindow : public QWidget {
public:
    explicit FloorWindow(bool animate) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setAttribute(Qt::WA_TranslucentBackground);
        setGeometry(348, 129, 482, 453);
        connect(&m_timer, &QTimer::timeout, this, [this, animate] {
            if (animate) {
                m_angle += 1;
                repaint();
            }
        });
        m_timer.start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect(), Qt::transparent);
        p.setPen(Qt::black);
        const QColor colours[3] = {QColor(255, 251, 240), QColor(255, 0, 0), QColor(255, 0, 255)};
        for (int i = 0; i < 81; ++i) {
            const double a = (m_angle + i * 4.4) * 3.14159265 / 180;
            const int cx = 150 + static_cast<int>(60 * std::cos(a)) + (i % 9) * 6;
            const int cy = 150 + static_cast<int>(60 * std::sin(a)) + (i / 9) * 6;
            QPolygon face;
            face << QPoint(cx, cy) << QPoint(cx + 20, cy + 10) << QPoint(cx + 20, cy + 30)
                 << QPoint(cx, cy + 20) << QPoint(cx, cy);
            p.setBrush(colours[i % 3]);
            p.drawPolygon(face);
        }
    }

private:
    QTimer m_timer;
    double m_angle = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool animate = argc > 1 && std::strcmp(argv[1], "--animate") == 0;
    FloorWindow window(animate);
    window.show();
    return QApplication::exec();
}
