// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <vector>

// The project's own cube drawing: three sides of 3 x 3 stickers seen from a corner, in the
// colours of the sides the game shows at start: cream on top, red in front, fuchsia beside.
struct CubeSticker {
    QPolygonF outline;
    QColor colour;
};

// The stickers of a cube whose top corner is at top, each side spanned by right, left and down.
inline std::vector<CubeSticker> CubeStickers(QPointF top, QPointF right, QPointF left,
                                             QPointF down) {
    std::vector<CubeSticker> stickers;
    auto side = [&](QPointF origin, QPointF u, QPointF v, QColor colour) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const QPointF a = origin + u * (i / 3.0) + v * (j / 3.0);
                QPolygonF outline;
                outline << a << a + u / 3.0 << a + u / 3.0 + v / 3.0 << a + v / 3.0;
                stickers.push_back({outline, colour});
            }
    };
    side(top, right, left, QColor(0xFF, 0xFB, 0xF0));
    side(top + left, right, down, QColor(0xFF, 0x00, 0x00));
    side(top + left + right, -left, down, QColor(0xFF, 0x00, 0xFF));
    return stickers;
}

// Fills each sticker in its colour, outlined with the painter's pen.
inline void DrawCube(QPainter& painter, const std::vector<CubeSticker>& stickers) {
    for (const CubeSticker& sticker : stickers) {
        painter.setBrush(sticker.colour);
        painter.drawPolygon(sticker.outline);
    }
}
