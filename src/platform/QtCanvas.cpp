// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/QtCanvas.h"

#include <QFont>
#include <QFontMetrics>

// Draws shapes and text boxes into an image through one lasting painter, and keeps bounds around
// what may be visible. The colour setters only note a change; Rectangle and Polygon pass it to the
// painter, draw, and then update the bounds. Prepare has to follow each new image, since it starts
// the painter on it.
TQtCanvas::TQtCanvas(QSize logicalSize, qreal devicePixelRatio)
    : m_image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied) {
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::transparent);
    Prepare();
}

void TQtCanvas::Prepare() {
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Colours replace what lies below, so that see-through white can be drawn.
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_polygon.reserve(8);
    // A painter just begun has Qt's default pen and brush, so both colours must be sent again.
    m_penChanged = m_fillChanged = true;
}

void TQtCanvas::SetPenColor(TColor color) {
    // Or-ed in, so that setting the same colour twice does not lose a change the painter has yet
    // to get.
    m_penChanged |= color != m_pen;
    m_pen = color;
}

void TQtCanvas::SetFillColor(TColor color) {
    m_fillChanged |= color != m_fill;
    m_fill = color;
}

// The reference holds only until a later new colour empties the full cache; setPen copies the pen
// at once.
const QPen& TQtCanvas::PenOf(TColor color) {
    return m_pens.Get(color, [](TColor c) {
        return QPen(ToQColor(c), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    });
}

const QBrush& TQtCanvas::BrushOf(TColor color) {
    return m_brushes.Get(color, [](TColor c) { return QBrush(ToQColor(c)); });
}

void TQtCanvas::SetDevicePixelRatio(qreal ratio) {
    if (ratio == m_image.devicePixelRatio())
        return;
    // Rounding gives the logical size back: 301 wide at ratio 1.5 makes 452 pixels, and 452 / 1.5
    // = 301.33 becomes 301.
    const QSize logical = m_image.deviceIndependentSize().toSize();
    // The painter must let go of the old image before that image is replaced.
    m_painter.end();
    m_image = QImage(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::transparent);
    m_painted = QRect();
    Prepare();
}

QColor TQtCanvas::ToQColor(TColor color) {
    if (color == WhiteColor)
        return Qt::transparent;
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void TQtCanvas::SetPainterColors() {
    if (m_penChanged)
        m_painter.setPen(PenOf(m_pen));
    if (m_fillChanged)
        m_painter.setBrush(BrushOf(m_fill));
    m_penChanged = m_fillChanged = false;
}

void TQtCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top)
        return;
    SetPainterColors();
    // The outline runs on the outermost pixels, right and bottom edges excluded.
    const QRect r(left, top, right - left, bottom - top);
    // The pen adds a pixel to the width and height: from 0 to 10, a rectangle 9 wide covers pixels
    // 0 to 9.
    m_painter.drawRect(r.adjusted(0, 0, -1, -1));
    // All white erases. The bounds are emptied only when wholly covered; after a partial erase
    // they stay as they were, perhaps too large but never too small.
    const bool seeThrough = m_pen == WhiteColor && m_fill == WhiteColor;
    if (!seeThrough)
        m_painted |= r;
    else if (r.contains(m_painted))
        m_painted = QRect();
}

void TQtCanvas::Polygon(const TPoint* points, int count) {
    m_polygon.resize(count);
    for (int i = 0; i < count; ++i)
        m_polygon[i] = QPoint(points[i].X, points[i].Y);
    SetPainterColors();
    m_painter.drawPolygon(m_polygon);
    // One more on each side leaves room for the outline.
    m_painted |= m_polygon.boundingRect().adjusted(-1, -1, 1, 1);
}

void TQtCanvas::TextBox(int left, int top, const QString& text, TColor textColor, TColor boxColor) {
    constexpr int Margin = 4;
    constexpr int TextPixels = 13;
    QFont font = m_painter.font();
    if (font.pixelSize() != TextPixels) {
        font.setPixelSize(TextPixels); // in pixels: the image's resolution is no screen's
        m_painter.setFont(font);
    }
    const QFontMetrics metrics(font);
    const QRect box(left, top, metrics.horizontalAdvance(text) + 2 * Margin,
                    metrics.height() + 2 * Margin);
    m_painter.fillRect(box, ToQColor(boxColor));
    m_painter.setPen(ToQColor(textColor));
    // The glyphs' soft edges blend into the box rather than replace it.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter.drawText(box, Qt::AlignCenter, text);
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_penChanged = true; // the painter's pen is no longer the canvas's
    m_painted |= box;
}
