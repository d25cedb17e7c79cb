// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// One full paint of the cube, its floor (QPainter drawing the same polygons straight into the
// same image), the mask's scan, and one present of the frame to the window with its mask.
#include "AllocationCounter.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/QtCanvas.h"
#include "platform/WindowMask.h"
#include "render/Painting.h"
#include "render/StartUp.h"
#include "ui/Forms.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <qguiapplication_platform.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#ifdef VOLTRIX_BENCH_XCB
#include <xcb/xcb.h>
#endif

namespace {

void ReadyCube() {
    StartFreshCube();
}

void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_PaintCube(benchmark::State& state) {
    ReadyCube();
    TQtCanvas canvas(QSize(482, 453), 1.0);
    PaintCube(canvas, 482, 453); // warm up
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        PaintCube(canvas, 482, 453);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PaintCube);

// Records the polygons and colours of one paint.
class PolygonRecorder final : public TCanvas {
public:
    struct Face {
        QPolygon polygon;
        QBrush fill; // built beforehand: the floor allocates nothing per frame
    };
    void SetPenColor(TColor) override {}
    void SetFillColor(TColor color) override { m_fill = QBrush(TQtCanvas::ToQColor(color)); }
    void Rectangle(int, int, int, int) override {}
    void Polygon(const TPoint* points, int count) override {
        QPolygon polygon;
        for (int i = 0; i < count; ++i)
            polygon << QPoint(points[i].X, points[i].Y);
        faces.push_back({polygon, m_fill});
    }
    std::vector<Face> faces;

private:
    QBrush m_fill;
};

void BM_PaintFloor(benchmark::State& state) {
    ReadyCube();
    PolygonRecorder recorder;
    PaintCube(recorder, 482, 453);
    QImage image(482, 453, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPen clearPen(Qt::transparent, 1);
    const QBrush clearBrush(Qt::transparent);
    const QPen outline(Qt::black, 1);
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        painter.setPen(clearPen);
        painter.setBrush(clearBrush);
        painter.drawRect(0, 0, 481, 452);
        painter.setPen(outline);
        for (const auto& face : recorder.faces) {
            painter.setBrush(face.fill);
            painter.drawPolygon(face.polygon);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PaintFloor);

// The mask of one frame: the scan of the painted pixels into a region.
void BM_MaskRegion(benchmark::State& state) {
    ReadyCube();
    TQtCanvas canvas(QSize(482, 453), 1.0);
    PaintCube(canvas, 482, 453);
    std::vector<QRect> runs;
    for (auto _ : state)
        benchmark::DoNotOptimize(OpaqueRegion(canvas.Image(), canvas.PaintedBounds(), runs));
}
BENCHMARK(BM_MaskRegion);

// On X11, one round trip: the server has then handled the frame and its shape.
void WaitForServer() {
#ifdef VOLTRIX_BENCH_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        xcb_connection_t* c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
#endif
}

// The frame from the canvas to the screen with its mask, on the X server of DISPLAY when
// there is one (as bench/perf_table.sh runs it), else on the offscreen platform.
void BM_Present(benchmark::State& state) {
    ResetGameState();
    TApplication application;
    Application = &application;
    CreateForms();
    GameState.FirstActivation = false; // no start dialog here
    Form1->show();
    QCoreApplication::processEvents();
    Form1->PaintCube();
    // Alternate two frames, as when the cube turns, so that the mask changes each time.
    const std::size_t before = AllocationCount();
    bool tilt = false;
    for (auto _ : state) {
        state.PauseTiming();
        GameState.CubeBox.Angles[1] = tilt ? 46 : 45;
        ForEachCubie(GameState.Cube, [&](TCubie& cubie, int, int, int) {
            cubie.Angles[1] = GameState.CubeBox.Angles[1];
        });
        tilt = !tilt;
        PaintCube(Form1->Canvas(), 482, 453);
        state.ResumeTiming();
        Form1->Present();
        WaitForServer();
    }
    state.SetLabel(QGuiApplication::platformName().toStdString());
    ReportAllocations(state, before);
    DestroyForms();
    Application = nullptr;
}
BENCHMARK(BM_Present);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
