// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// A picture drawn at its natural size from the top-left corner, neither stretched nor
// centred, that reports clicks.
class TClickableImage : public QWidget {
    Q_OBJECT
public:
    explicit TClickableImage(QWidget* parent);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage m_picture;
};
