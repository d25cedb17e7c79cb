// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/WindowMask.h"

#include <cmath>

QRegion OpaqueRegion(const QImage& image, QRect bounds, std::vector<QRect>& runs) {
    runs.clear();
    const qreal ratio = image.devicePixelRatio();
    const QRect logical(QPoint(0, 0), image.deviceIndependentSize().toSize());
    bounds &= logical;
    const int deviceWidth = image.width();
    const int deviceHeight = image.height();

    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const int dy = std::min(deviceHeight - 1, static_cast<int>((y + 0.5) * ratio));
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(dy));
        int runStart = -1;
        for (int x = bounds.left(); x <= bounds.right() + 1; ++x) {
            bool opaque = false;
            if (x <= bounds.right()) {
                const int dx = std::min(deviceWidth - 1, static_cast<int>((x + 0.5) * ratio));
                opaque = qAlpha(row[dx]) != 0;
            }
            if (opaque && runStart < 0) {
                runStart = x;
            } else if (!opaque && runStart >= 0) {
                runs.emplace_back(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    QRegion region;
    if (!runs.empty())
        region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}
