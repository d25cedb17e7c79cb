// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The least Qt program with a see-through part: a 300 x 100 window whose mask keeps only its
// left 100 x 100 square, painted in one colour. What a compositor does with a click on the
// rest tells whether a game's clicks there could ever reach the window below.
//   masked_window RRGGBB
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QRegion>

namespace {

class TMaskedWindow : public QRasterWindow {
public:
    explicit TMaskedWindow(QColor colour) : m_colour(colour) {
        setTitle("masked window");
        resize(300, 100);
        setMask(QRegion(0, 0, 100, 100));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(0, 0, 100, 100), m_colour);
    }

private:
    QColor m_colour;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TMaskedWindow window(QColor(QString("#") + (argc > 1 ? argv[1] : "C03030")));
    window.show();
    return app.exec();
}
