// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/QtCanvas.h"

#include "model/GameState.h"

QtCanvas::QtCanvas(QSize logicalSize, qreal devicePixelRatio)
    : m_image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied) {
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::transparent);
    Prepare();
}

void QtCanvas::Prepare() {
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Colours replace what lies below, so that see-through white can be drawn.
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_polygon.reserve(8);
}

void QtCanvas::SetDevicePixelRatio(qreal ratio) {
    if (ratio == m_image.devicePixelRatio())
        return;
    const QSize logical = m_image.deviceIndependentSize().toSize();
    m_painter.end();
    m_image = QImage(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::transparent);
    m_painted = QRect();
    Prepare();
}

QColor QtCanvas::ToQColor(TColor color) {
    if (color == WhiteColor)
        return Qt::transparent;
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void QtCanvas::SetPainterColors() {
    m_painter.setPen(QPen(m_pen, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(m_fill);
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top)
        return;
    SetPainterColors();
    // The outline runs on the outermost pixels, right and bottom edges excluded.
    const QRect r(left, top, right - left, bottom - top);
    m_painter.drawRect(r.adjusted(0, 0, -1, -1));
    const bool seeThrough = m_pen.alpha() == 0 && m_fill.alpha() == 0;
    if (!seeThrough)
        m_painted |= r;
    else if (r.contains(m_painted))
        m_painted = QRect();
}

void QtCanvas::Polygon(const TPoint* points, int count) {
    m_polygon.resize(count);
    for (int i = 0; i < count; ++i)
        m_polygon[i] = QPoint(points[i].X, points[i].Y);
    SetPainterColors();
    m_painter.drawPolygon(m_polygon);
    m_painted |= m_polygon.boundingRect().adjusted(-1, -1, 1, 1);
}
