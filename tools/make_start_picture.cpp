// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Draws the start picture (a cube under a dark band for the banner text) and writes it
// with the title hidden in it.
#include "CubeDrawing.h"
#include "storage/TitlePicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <cstdio>
#include <fstream>

namespace {

// Renders the picture in memory, flattens it to a list of colour bytes and passes that list with
// this text to WriteTitlePicture(), whose result is written unchanged to the path given as
// argument. StartupTest expects the same text in GameState.TitleText, spaces included, so the two
// must change together.
const char* const Title = "VOLTRIX : le cube qui  flotte sur le bureau - tournez ses tranches, "
                          "unifiez ses faces !   ";

QImage DrawPicture() {
    QImage image(StartPictureWidth, StartPictureHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    QLinearGradient sky(0, 0, 0, StartPictureHeight);
    sky.setColorAt(0, QColor(0x16, 0x22, 0x3f));
    sky.setColorAt(1, QColor(0x2c, 0x52, 0x7a));
    p.fillRect(image.rect(), sky);
    // The banner label of the start dialog lies on rows 14..29.
    p.fillRect(QRect(0, 10, StartPictureWidth, 24), QColor(0x0a, 0x0d, 0x18));

    // The cube spans x from 24 to 104 and y from 44 to 44 + 21 + 21 + 46 = 132, so it starts below
    // the dark band, whose last row is 33.
    const QPointF top(64, 44);
    const QPointF right(40, 21);
    const QPointF left(-40, 21);
    const QPointF down(0, 46);
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.6));
    DrawCube(p, CubeStickers(top, right, left, down));
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_start_picture OUTPUT.bmp\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QImage image = DrawPicture();

    std::vector<std::uint8_t> pixels;
    pixels.reserve(StartPicturePixelBytes);
    // Rows go from the bottom up and each pixel as blue, green, red, the usual order of a 24-bit
    // BMP.
    for (int y = StartPictureHeight - 1; y >= 0; --y)
        for (int x = 0; x < StartPictureWidth; ++x) {
            const QRgb c = image.pixel(x, y);
            pixels.push_back(static_cast<std::uint8_t>(qBlue(c)));
            pixels.push_back(static_cast<std::uint8_t>(qGreen(c)));
            pixels.push_back(static_cast<std::uint8_t>(qRed(c)));
        }
    const std::vector<std::uint8_t> file = WriteTitlePicture(pixels, Title);
    // Binary mode keeps the bytes as they are; text mode on Windows would expand each newline
    // byte.
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    // A failed open also ends here: the stream stays in its error state, write() does nothing and
    // the result is 1.
    return out ? 0 : 1;
}
