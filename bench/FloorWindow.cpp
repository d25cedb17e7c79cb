// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The floor the game is measured against: what any program must do to show this cube, with
// none of the game around it. A frameless translucent Qt window of the same size and place,
// painting the same polygons on the same canvas, cut by the same mask (set when it changes),
// with a 100 ms timer scrolling the title and the banner. At start the start dialog opens
// beside it and the options dialog is created hidden, as in the game. A drag from one
// sticker to another turns the layer with the game's animation.
//   floor_window            start-up: the cube and the start dialog
//   floor_window --still    the cube alone
//   floor_window --animate  the cube alone, turning the view on every tick
#include "FloorDialogs.h"

#include "model/GameState.h"
#include "model/Turns.h"
#include "platform/QtCanvas.h"
#include "platform/Sleep.h"
#include "platform/WindowMask.h"
#include "render/Animation.h"
#include "render/Painting.h"
#include "render/Picking.h"
#include "render/StartUp.h"
#include "render/ViewRotation.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <vector>

namespace {

enum class Mode { StartUp, Still, Animate };

QString Rotated(const QString& text) {
    return text.size() < 2 ? text : text.mid(1) + text.at(0);
}

class FloorWindow : public QWidget, public TAnimationHost {
public:
    explicit FloorWindow(Mode mode)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_mode(mode),
          m_canvas(QSize(482, 453), devicePixelRatioF()) {
        setAttribute(Qt::WA_TranslucentBackground);
        setGeometry(348, 129, 482, 453);
        setWindowTitle(
            QString::fromUtf8("VOLTRIX : le cube qui  flotte sur le bureau - tournez ses "
                              "tranches, unifiez ses faces !   "));
        StartFreshCube();
        Frame();
        m_startDialog = MakeFloorStartDialog(this, FloorStartPicture(), m_banner);
        MakeFloorOptionsDialog(this);
        connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
        m_timer.start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), m_canvas.Image());
        if (m_mode == Mode::StartUp && !m_startDialog->isVisible() && !m_dialogShown) {
            m_dialogShown = true;
            QTimer::singleShot(0, m_startDialog, &QDialog::show);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        m_press = HitTest(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const TFaceletRef release =
            HitTest(e->position().toPoint().x(), e->position().toPoint().y());
        if (release.Z != 0 && m_press.Z != 0 && DoMove(release, m_press, 0)) {
            AnimateMove(GameState.LastMove, *this);
            PaintCube();
        }
    }

    bool AnimationEnabled() override { return true; }
    void PaintCube() override {
        Frame();
        repaint();
    }
    void Sleep(int milliseconds) override { ::Sleep(milliseconds); }

private:
    void Tick() {
        if (++m_ticks == 5) {
            m_ticks = 0;
            setWindowTitle(Rotated(windowTitle()));
            m_banner->setText(Rotated(m_banner->text()));
        }
        if (m_mode == Mode::Animate) {
            RotateViewX(1);
            RotateViewY(1);
            PaintCube();
        }
    }
    void Frame() {
        ::PaintCube(m_canvas, width(), height());
        const QRegion region = OpaqueRegion(m_canvas.Image(), m_canvas.PaintedBounds(), m_runs);
        if (region != m_mask) {
            m_mask = region;
            setMask(m_mask);
        }
    }

    Mode m_mode;
    QTimer m_timer;
    TQtCanvas m_canvas;
    QRegion m_mask;
    std::vector<QRect> m_runs;
    QDialog* m_startDialog = nullptr;
    QLabel* m_banner = nullptr;
    bool m_dialogShown = false;
    int m_ticks = 0;
    TFaceletRef m_press{};
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Mode mode = Mode::StartUp;
    if (argc > 1 && std::strcmp(argv[1], "--animate") == 0)
        mode = Mode::Animate;
    else if (argc > 1 && std::strcmp(argv[1], "--still") == 0)
        mode = Mode::Still;
    FloorWindow window(mode);
    window.show();
    return QApplication::exec();
}
