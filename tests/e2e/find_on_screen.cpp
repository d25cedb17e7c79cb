// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Finds the game's windows in a screenshot where a compositor, not the test, chose their
// places. Prints "X Y" and exits 0 when found, exits 1 when not.
//   find_on_screen SHOT stickers [NEAR_X NEAR_Y]
//       the window whose sticker centres (sticker_centres' lines, on standard input) all show
//       their colours; X Y is the window's top-left, the middle of the places that fit (within
//       8 pixels of NEAR when given). A sticker is wide enough that places a few pixels apart
//       fit, and which do depends on the colours of its neighbours: the middle is near the
//       window's place, not exactly at it.
//   find_on_screen SHOT picture PICTURE FIRST_ROW
//       the one place where the picture's rows from FIRST_ROW down are shown exactly (rows
//       above may be drawn over); X Y is the picture's top-left.
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Centre {
    int x, y;
    QRgb colour;
};

std::vector<Centre> ReadCentres() {
    std::vector<Centre> centres;
    int x = 0, y = 0, number = 0;
    unsigned colour = 0;
    while (std::scanf("%d %d %6x %d", &x, &y, &colour, &number) == 4)
        centres.push_back({x, y, 0xFF000000u | colour});
    return centres;
}

bool ShowsAt(const QImage& shot, const std::vector<Centre>& centres, int dx, int dy) {
    for (const Centre& c : centres) {
        const int x = dx + c.x, y = dy + c.y;
        if (!shot.valid(x, y) || shot.pixel(x, y) != c.colour)
            return false;
    }
    return true;
}

struct Area {
    int left, top, right, bottom; // inclusive
};

int FindStickers(const QImage& shot, const Area& places) {
    const std::vector<Centre> centres = ReadCentres();
    if (centres.empty())
        return 2;
    // Every place that fits puts the first centre on a pixel of its colour.
    long sumX = 0, sumY = 0, count = 0;
    for (int y = std::max(0, places.top + centres[0].y);
         y <= std::min(shot.height() - 1, places.bottom + centres[0].y); ++y)
        for (int x = std::max(0, places.left + centres[0].x);
             x <= std::min(shot.width() - 1, places.right + centres[0].x); ++x)
            if (shot.pixel(x, y) == centres[0].colour &&
                ShowsAt(shot, centres, x - centres[0].x, y - centres[0].y)) {
                sumX += x - centres[0].x;
                sumY += y - centres[0].y;
                ++count;
            }
    if (count == 0)
        return 1;
    const int x = static_cast<int>(sumX / count), y = static_cast<int>(sumY / count);
    // The places that fit must be one cluster around their middle, not two windows.
    if (!ShowsAt(shot, centres, x, y))
        return 1;
    std::printf("%d %d\n", x, y);
    return 0;
}

bool PictureAt(const QImage& shot, const QImage& picture, int firstRow, int left, int top) {
    for (int y = firstRow; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!shot.valid(left + x, top + y) ||
                shot.pixel(left + x, top + y) != picture.pixel(x, y))
                return false;
    return true;
}

int FindPicture(const QImage& shot, const char* file, int firstRow) {
    const QImage picture =
        QImage(QString::fromLocal8Bit(file)).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() || firstRow < 0 || firstRow >= picture.height())
        return 2;
    const QRgb first = picture.pixel(0, firstRow);
    int found = 0, foundX = 0, foundY = 0;
    for (int y = firstRow; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == first && PictureAt(shot, picture, firstRow, x, y - firstRow)) {
                ++found;
                foundX = x;
                foundY = y - firstRow;
            }
    if (found != 1)
        return 1;
    std::printf("%d %d\n", foundX, foundY);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: find_on_screen SHOT stickers [NEAR_X NEAR_Y] | picture "
                             "PICTURE FIRST_ROW\n");
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull())
        return 2;
    if (std::strcmp(argv[2], "stickers") == 0 && argc == 3)
        return FindStickers(shot, {-shot.width(), -shot.height(), shot.width(), shot.height()});
    if (std::strcmp(argv[2], "stickers") == 0 && argc == 5) {
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        return FindStickers(shot, {x - 8, y - 8, x + 8, y + 8});
    }
    if (std::strcmp(argv[2], "picture") == 0 && argc == 5)
        return FindPicture(shot, argv[3], std::atoi(argv[4]));
    return 2;
}
