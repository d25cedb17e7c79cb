// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <QColor>
#include <QFont>
#include <QScrollBar>
#include <QString>
#include <QWidget>

// Designed forms place their controls by absolute position and size, in logical pixels.

// The desktop's sans-serif font, `pixelHeight` pixels high.
QFont DesignFont(int pixelHeight, bool bold = false);

// Names a control after its designer name and puts it at its designed place.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// Narrows the control's font, if needed, so that text fits in width pixels: the desktop's
// font is often wider than the one the forms were designed with.
void FitText(QWidget* control, const QString& text, int width);

// Sets the text colour of a label or check box.
void SetTextColor(QWidget* control, QColor color);

inline constexpr QColor Navy(0x00, 0x00, 0x80);

// A filled square with a one-pixel black outline.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(QWidget* parent, TColor fill);
    TColor Fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TColor m_fill;
};

// A horizontal scroll bar whose Left key moves toward its minimum and Right toward its
// maximum, as its arrow buttons do; Qt's scroll bar runs its keys the other way, along with
// its wheel, which keeps Qt's direction.
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
