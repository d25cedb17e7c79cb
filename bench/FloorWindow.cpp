// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The floor the game is measured against: what any program must do to show this cube, with
// none of the game around it. A frameless translucent Qt window of the same size and place,
// painting the same polygons on the same canvas, cut by the same mask (set when it changes)
// and idling with a 100 ms timer. With --animate each tick turns the view as the game's
// automatic rotation does.
#include "platform/QtCanvas.h"
#include "platform/WindowMask.h"
#include "render/Painting.h"
#include "render/StartUp.h"
#include "render/ViewRotation.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <vector>

namespace {

class FloorWindow : public QWidget {
public:
    explicit FloorWindow(bool animate)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          m_canvas(QSize(482, 453), devicePixelRatioF()) {
        setAttribute(Qt::WA_TranslucentBackground);
        setGeometry(348, 129, 482, 453);
        StartFreshCube();
        Frame();
        connect(&m_timer, &QTimer::timeout, this, [this, animate] {
            if (animate) {
                RotateViewX(1);
                RotateViewY(1);
                Frame();
                repaint();
            }
        });
        m_timer.start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), m_canvas.Image());
    }

private:
    void Frame() {
        PaintCube(m_canvas, width(), height());
        const QRegion region = OpaqueRegion(m_canvas.Image(), m_canvas.PaintedBounds(), m_runs);
        if (region != m_mask) {
            m_mask = region;
            setMask(m_mask);
        }
    }

    QTimer m_timer;
    QtCanvas m_canvas;
    QRegion m_mask;
    std::vector<QRect> m_runs;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool animate = argc > 1 && std::strcmp(argv[1], "--animate") == 0;
    FloorWindow window(animate);
    window.show();
    return QApplication::exec();
}
