// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/ClickableImage.h"

#include <QMouseEvent>
#include <QPainter>

// Paints a stored picture and emits clicked() when the left button is released inside the widget;
// dragging out before the release cancels the click.
TClickableImage::TClickableImage(QWidget* parent) : QWidget(parent) {}

void TClickableImage::SetPicture(const QImage& picture) {
    m_picture = picture;
    // Only schedules a repaint; the widget keeps its size.
    update();
}

void TClickableImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

void TClickableImage::mousePressEvent(QMouseEvent* e) {
    e->accept(); // the release comes here too
}

void TClickableImage::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}
