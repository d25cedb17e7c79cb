// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Draws the application icon from the project's cube: resources/icons/hicolor/*/apps/voltrix.*
#include "CubeDrawing.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

// The cube on a 256-unit square.
std::vector<CubeSticker> IconStickers() {
    // The outline runs from x = 24 to 232 and from y = 16 to 16 + 56 + 56 + 120 = 248, which
    // leaves room for half the widest pen, 5 units, inside the square.
    return CubeStickers(QPointF(128, 16), QPointF(104, 56), QPointF(-104, 56), QPointF(0, 120));
}

QString SvgIcon() {
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n"
        << "  <title>VOLTRIX</title>\n"
        << "  <g stroke=\"#101010\" stroke-width=\"5\" stroke-linejoin=\"round\">\n";
    for (const CubeSticker& s : IconStickers()) {
        out << "    <polygon fill=\"" << s.colour.name() << "\" points=\"";
        for (const QPointF& p : s.outline)
            out << p.x() << ',' << p.y() << ' ';
        out << "\"/>\n";
    }
    out << "  </g>\n</svg>\n";
    return svg;
}

// Draws in the same 256-unit coordinates as the SVG and lets the painter scale them, pen included.
// Below 32 pixels the pen is doubled to keep the lines visible: at 16 pixels, 10 units come to
// 0.625 pixel, the same as 5 units at 32.
QImage PngIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the cube does not cover the corners.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 256.0, size / 256.0);
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), size < 32 ? 10 : 5, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    DrawCube(p, IconStickers());
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons resources/icons\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Opening a file for writing does not create its folders, so they are made first.
    root.mkpath("hicolor/scalable/apps");
    QFile svg(root.filePath("hicolor/scalable/apps/voltrix.svg"));
    if (!svg.open(QIODevice::WriteOnly))
        return 1;
    svg.write(SvgIcon().toUtf8());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // arg() replaces both %1 marks, so 48 gives hicolor/48x48/apps.
        const QString folder = QString("hicolor/%1x%1/apps").arg(size);
        root.mkpath(folder);
        // The first failure ends the run with 1; icons written before it stay on disk.
        if (!PngIcon(size).save(root.filePath(folder + "/voltrix.png")))
            return 1;
    }
    return 0;
}
