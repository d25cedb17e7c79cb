// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/QtCanvas.h"

#include <QtTest>

// Draws on a TQtCanvas and reads the picture back pixel by pixel, checking how colours land and
// how white erases. The first test runs once per row of its data function, which crosses each
// colour with three pixel ratios; the second draws a square at ratio 1 and then clears it,
// checking both the pixels and the painted bounds.
class QtCanvasTest : public QObject {
    Q_OBJECT
private slots:
    // Colours are 0x00BBGGRR: red in the low byte. White is drawn see-through.
    void fillsAndOutlinesInTheirColors_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QColor>("shown");
        // 0x123456 has three different bytes, so a swapped channel order shows: its low byte 0x56
        // must come out as red. 0xF0FBFF is close to white yet must stay opaque.
        const struct {
            TColor colour;
            QColor shown;
        } colours[] = {{0x0000FF, QColor(255, 0, 0)},      {0xFF0000, QColor(0, 0, 255)},
                       {0x00FFFF, QColor(255, 255, 0)},    {0xFFFF00, QColor(0, 255, 255)},
                       {0xF0FBFF, QColor(255, 251, 240)},  {0xFF00FF, QColor(255, 0, 255)},
                       {0x808080, QColor(128, 128, 128)},  {0x123456, QColor(0x56, 0x34, 0x12)},
                       {0xFFFFFF, QColor(Qt::transparent)}};
        for (qreal ratio : {1.0, 1.5, 2.0})
            for (const auto& c : colours)
                QTest::newRow(
                    qPrintable(QString("%1 at %2").arg(c.colour, 6, 16, QChar('0')).arg(ratio)))
                    << ratio << uint(c.colour) << c.shown;
    }
    void fillsAndOutlinesInTheirColors() {
        QFETCH(qreal, ratio);
        QFETCH(uint, colour);
        QFETCH(QColor, shown);
        TQtCanvas canvas(QSize(40, 30), ratio);
        canvas.SetPenColor(0x00FF00); // green outline
        canvas.SetFillColor(colour);
        // The fifth point repeats the first, which closes the outline.
        const TPoint square[5] = {{5, 5}, {25, 5}, {25, 25}, {5, 25}, {5, 5}};
        canvas.Polygon(square, 5);
        const QImage& image = canvas.Image();
        QCOMPARE(image.size(), QSize(qRound(40 * ratio), qRound(30 * ratio)));
        // The device pixel at the centre of a logical one.
        auto at = [&](int x, int y) {
            // At ratio 1.5, logical x 15 gives int(23.25), device column 23.
            return image.pixelColor(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
        };
        QCOMPARE(at(15, 15), shown);
        // The outline: green somewhere in the device pixels of logical column 5.
        bool outlined = false;
        // Adding 0.99 rounds the end up, so a partly covered last pixel counts: ratio 1.5 tries
        // columns 7 and 8, ratio 1 only 5.
        for (int dx = int(5 * ratio); dx < int(6 * ratio + 0.99); ++dx)
            outlined |= image.pixelColor(dx, int(15.5 * ratio)) == QColor(0, 255, 0);
        QVERIFY(outlined);
        QCOMPARE(at(35, 15), QColor(Qt::transparent));
    }

    // The clear of a frame: a white rectangle leaves nothing painted behind.
    void aWhiteRectangleClearsThePicture() {
        TQtCanvas canvas(QSize(40, 30), 1);
        canvas.SetPenColor(0x000000);
        canvas.SetFillColor(0x0000FF);
        const TPoint square[5] = {{5, 5}, {25, 5}, {25, 25}, {5, 25}, {5, 5}};
        canvas.Polygon(square, 5);
        // Without this, the empty bounds below would also pass if nothing had ever been drawn.
        QVERIFY(!canvas.PaintedBounds().isEmpty());
        canvas.SetPenColor(0xFFFFFF);
        canvas.SetFillColor(0xFFFFFF);
        canvas.Rectangle(0, 0, 40, 30);
        QVERIFY(canvas.PaintedBounds().isEmpty());
        // Reads the pixels themselves, independently of the bounds the canvas reports.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                QCOMPARE(canvas.Image().pixelColor(x, y).alpha(), 0);
    }
};

QTEST_MAIN(QtCanvasTest)
#include "QtCanvasTest.moc"
