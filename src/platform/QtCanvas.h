// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "render/Canvas.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>

// The main window's canvas: an image of the window's logical size at the screen's device
// pixel ratio, drawn without antialiasing so that the same logical drawing is sharp at any
// ratio. White, the window's see-through colour, is drawn as transparent.
class QtCanvas final : public TCanvas {
public:
    QtCanvas(QSize logicalSize, qreal devicePixelRatio);

    void SetPenColor(TColor color) override { m_pen = ToQColor(color); }
    void SetFillColor(TColor color) override { m_fill = ToQColor(color); }
    void Rectangle(int left, int top, int right, int bottom) override;
    void Polygon(const TPoint* points, int count) override;

    // Starts again on a new image for another device pixel ratio; the drawing is lost.
    void SetDevicePixelRatio(qreal ratio);
    qreal DevicePixelRatio() const { return m_image.devicePixelRatio(); }

    const QImage& Image() const { return m_image; }
    // Logical rectangle holding every pixel that is not see-through.
    QRect PaintedBounds() const { return m_painted; }

    // White as transparent, any other colour opaque.
    static QColor ToQColor(TColor color);

private:
    void Prepare();
    void SetPainterColors();

    QImage m_image;
    // Kept active for the canvas's life: no painter set-up per face or per frame.
    QPainter m_painter;
    QColor m_pen = Qt::black;
    QColor m_fill = Qt::transparent;
    QPolygon m_polygon; // reused between calls
    QRect m_painted;
};
