// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/WindowMask.h"

#include <cmath>

// Scans the image row by row and gathers each unbroken stretch of non-zero pixels as a rectangle
// one pixel high, then makes the region from all of them at once. At a ratio of 1 the pixels are
// walked directly; at any other, one device pixel is sampled for each logical one.
QRegion OpaqueRegion(const QImage& image, QRect bounds, std::vector<QRect>& runs) {
    runs.clear();
    const qreal ratio = image.devicePixelRatio();
    const QRect logical(QPoint(0, 0), image.deviceIndependentSize().toSize());
    bounds &= logical;
    const int deviceWidth = image.width();
    const int deviceHeight = image.height();

    // Premultiplied pixels: a transparent one is all zero.
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        // At ratio 2, logical row 3 reads device row 7, from 3.5 * 2. The logical size is rounded,
        // so 5 device rows count as 3 logical ones and the last would read row 5; the clamp holds
        // it at 4.
        const int dy =
            ratio == 1 ? y : std::min(deviceHeight - 1, static_cast<int>((y + 0.5) * ratio));
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(dy));
        if (ratio == 1) {
            const QRgb* p = row + bounds.left();
            const QRgb* end = row + bounds.right() + 1;
            while (p < end) {
                while (p < end && *p == 0)
                    ++p;
                const QRgb* start = p;
                while (p < end && *p != 0)
                    ++p;
                if (p > start)
                    runs.emplace_back(static_cast<int>(start - row), y, static_cast<int>(p - start),
                                      1);
            }
            continue;
        }
        int runStart = -1;
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const int dx = std::min(deviceWidth - 1, static_cast<int>((x + 0.5) * ratio));
            const bool opaque = row[dx] != 0;
            if (opaque && runStart < 0) {
                runStart = x;
            } else if (!opaque && runStart >= 0) {
                runs.emplace_back(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
        // A run that reaches the right bound has met no transparent pixel to end it, so it is
        // closed here.
        if (runStart >= 0)
            runs.emplace_back(runStart, y, bounds.right() + 1 - runStart, 1);
    }
    // The runs are in the order setRects requires: top to bottom, left to right, none overlapping
    // or touching in a row.
    QRegion region;
    if (!runs.empty())
        region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}
