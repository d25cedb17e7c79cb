// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/Controls.h"

#include "platform/QtCanvas.h"

#include <algorithm>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

// Gives the forms' controls their look: fonts, narrowed text, text colours, a painted square, and
// a scroll bar with its own arrow keys. FitText measures with the control's current font, so that
// font has to be set first.
QFont DesignFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void FitText(QWidget* control, const QString& text, int width) {
    QFont font = control->font();
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed <= width || needed == 0)
        return;
    // Text of 120 pixels in a width of 100 gets 100 * 98 / 120 = 81 percent. The floor of 50 means
    // much longer text still overflows.
    font.setStretch(std::max(50, 100 * (width - 2) / needed)); // a margin for rounding
    control->setFont(font);
}

void SetTextColor(QWidget* control, QColor color) {
    QPalette palette = control->palette();
    // The Disabled group is left alone, so a disabled control keeps its own text colour.
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    palette.setColor(QPalette::Active, QPalette::ButtonText, color);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    palette.setColor(QPalette::Active, QPalette::Text, color);
    palette.setColor(QPalette::Inactive, QPalette::Text, color);
    control->setPalette(palette);
}

TShape::TShape(QWidget* parent, TColor fill) : QWidget(parent), m_fill(fill) {}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(TQtCanvas::ToQColor(m_fill));
    // The outline's pen adds a pixel to each dimension; without the -1 the right and bottom edges
    // would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TScrollBar::keyPressEvent(QKeyEvent* e) {
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
        // In a right-to-left layout Left, not Right, steps toward the maximum.
        const bool towardMaximum = (e->key() == Qt::Key_Right) == leftToRight;
        triggerAction(towardMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
        e->accept();
        return;
    }
    QScrollBar::keyPressEvent(e);
}
