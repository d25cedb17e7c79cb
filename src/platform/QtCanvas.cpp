// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/QtCanvas.h"

void QtCanvas::BeginPainting(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(m_pen);
    pen.setWidth(1);
    pen.setCosmetic(false);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(m_fill);
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top)
        return;
    QPainter painter(m_image);
    BeginPainting(painter);
    // The outline runs on the outermost pixels of the rectangle, right and bottom excluded.
    painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void QtCanvas::Polygon(const TPoint* points, int count) {
    m_polygon.resize(count);
    for (int i = 0; i < count; ++i)
        m_polygon[i] = QPoint(points[i].X, points[i].Y);
    QPainter painter(m_image);
    BeginPainting(painter);
    painter.drawPolygon(m_polygon);
}
