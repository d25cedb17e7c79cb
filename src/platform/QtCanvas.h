// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "render/Canvas.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>

// A canvas drawing into an image without antialiasing, in logical pixels; the image may have
// a device pixel ratio above 1, so that the same logical drawing is sharp on such screens.
class QtCanvas final : public TCanvas {
public:
    explicit QtCanvas(QImage* image) : m_image(image) {}

    void SetPenColor(TColor color) override { m_pen = ToQColor(color); }
    void SetFillColor(TColor color) override { m_fill = ToQColor(color); }
    void Rectangle(int left, int top, int right, int bottom) override;
    void Polygon(const TPoint* points, int count) override;

    static QColor ToQColor(TColor color) {
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }

private:
    void BeginPainting(QPainter& painter) const;

    QImage* m_image;
    QColor m_pen = Qt::black;
    QColor m_fill = Qt::white;
    QPolygon m_polygon; // reused between calls: no allocation per face
};
