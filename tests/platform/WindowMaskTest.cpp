// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/WindowMask.h"

#include "model/GameState.h"
#include "platform/QtCanvas.h"
#include "render/Painting.h"
#include "render/StartUp.h"

#include <QPainter>
#include <QtTest>

#include <vector>

// The window's shape holds exactly the logical pixels that show the cube: white is
// see-through and click-through, also between the cube's outline and its bounding box.
class WindowMaskTest : public QObject {
    Q_OBJECT
private slots:
    void theShapeIsThePaintedCube_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void theShapeIsThePaintedCube() {
        QFETCH(qreal, ratio);
        StartFreshCube();
        TQtCanvas canvas(QSize(482, 453), ratio);
        PaintCube(canvas, 482, 453);
        std::vector<QRect> runs;
        const QRegion shape = OpaqueRegion(canvas.Image(), canvas.PaintedBounds(), runs);

        // The default view's cube spans about (25..289, 53..272), a hexagon in that box.
        const QRect box = shape.boundingRect();
        QVERIFY2(box.left() > 10 && box.right() < 300 && box.top() > 40 && box.bottom() < 290,
                 qPrintable(QString("bounds %1,%2 %3x%4")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));
        for (QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            QVERIFY2(!shape.contains(corner), "a corner of the bounding box is in the shape");
        for (QPoint inside : {QPoint(150, 150), QPoint(106, 69), QPoint(211, 200)})
            QVERIFY(shape.contains(inside));

        // Pixel for pixel: in the shape exactly where the device pixel at its centre is opaque.
        const QImage& image = canvas.Image();
        int opaque = 0;
        for (int y = 0; y < 453; ++y)
            for (int x = 0; x < 482; ++x) {
                const QPoint device(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
                const bool shown = qAlpha(image.pixel(device)) != 0;
                opaque += shown;
                if (shape.contains(QPoint(x, y)) != shown)
                    QFAIL(
                        qPrintable(QString("(%1, %2): shape and picture disagree").arg(x).arg(y)));
            }
        QVERIFY(opaque > 20000);
    }

    // Runs that reach the edge of the bounds or of the picture end there, at every ratio: an
    // opaque block over the right part of a picture, looked at whole and through a window.
    void runsEndAtTheBounds_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QRect>("expected");
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            const QByteArray r = QByteArray::number(ratio);
            QTest::newRow(r + " whole") << ratio << QRect(0, 0, 40, 30) << QRect(10, 5, 30, 25);
            QTest::newRow(r + " cut") << ratio << QRect(12, 0, 20, 20) << QRect(12, 5, 20, 15);
            QTest::newRow(r + " past") << ratio << QRect(-5, -5, 60, 60) << QRect(10, 5, 30, 25);
        }
    }
    void runsEndAtTheBounds() {
        QFETCH(qreal, ratio);
        QFETCH(QRect, bounds);
        QFETCH(QRect, expected);
        QImage image(QSize(40, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(QRect(10, 5, 30, 25), Qt::black);
        std::vector<QRect> runs;
        const QRegion shape = OpaqueRegion(image, bounds, runs);
        QVERIFY2((shape ^ QRegion(expected)).isEmpty(),
                 qPrintable(QString("shape in %1,%2 %3x%4")
                                .arg(shape.boundingRect().x())
                                .arg(shape.boundingRect().y())
                                .arg(shape.boundingRect().width())
                                .arg(shape.boundingRect().height())));
    }
};

QTEST_MAIN(WindowMaskTest)
#include "WindowMaskTest.moc"
