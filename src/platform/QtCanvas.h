// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "render/Canvas.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <utility>
#include <vector>

// The main window's canvas: an image of the window's logical size at the screen's device
// pixel ratio, drawn without antialiasing so that the same logical drawing is sharp at any
// ratio. White, the window's see-through colour, is drawn as transparent.
class TQtCanvas final : public TCanvas {
public:
    TQtCanvas(QSize logicalSize, qreal devicePixelRatio);

    void SetPenColor(TColor color) override;
    void SetFillColor(TColor color) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Polygon(const TPoint* points, int count) override;
    // One line of text in an opaque box whose top left corner is (left, top), counted as
    // painted. The pen and fill colours stay as they were.
    void TextBox(int left, int top, const QString& text, TColor textColor, TColor boxColor);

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
    // The painter takes a pen or brush only when its colour changed since the last drawing.
    void SetPainterColors();
    const QPen& PenOf(TColor color);
    const QBrush& BrushOf(TColor color);

    QImage m_image;
    // Kept active for the canvas's life: no painter set-up per face or per frame.
    QPainter m_painter;
    TColor m_pen = BlackColor;
    TColor m_fill = WhiteColor;
    bool m_penChanged = true;
    bool m_fillChanged = true;
    QPolygon m_polygon; // reused between calls
    QRect m_painted;

    // Pens and brushes built once per colour: the cube uses only a handful of colours.
    template <typename T>
    class ColorCache {
    public:
        template <typename Make>
        const T& Get(TColor color, Make make) {
            for (const auto& [key, value] : m_items)
                if (key == color)
                    return value;
            if (m_items.size() >= Capacity)
                m_items.clear();
            m_items.reserve(Capacity);
            m_items.emplace_back(color, make(color));
            return m_items.back().second;
        }

    private:
        static constexpr std::size_t Capacity = 16;
        std::vector<std::pair<TColor, T>> m_items;
    };
    ColorCache<QPen> m_pens;
    ColorCache<QBrush> m_brushes;
};
