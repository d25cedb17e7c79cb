// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "../model/StickerGeometry.h"
#include "PlayFixture.h"

#include "model/CubeWalk.h"
#include "platform/MenuItems.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/texts/ShownTexts.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <map>
#include <vector>

class MouseTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGameRecordingBoxes(boxes);
        ShowMainWindow();
    }
    void cleanup() { DestroyGameRecordingBoxes(boxes); }

    // Press on 41, release on 53: layer 4 turns forward, as the turn tables say.
    void aDragTurnsTheLayer() {
        std::map<int, TColor> before = ColorOfSticker();
        Pauses.clear();
        Drag(StickerCentre(41), StickerCentre(53));
        QCOMPARE(Pauses, std::vector<int>{100}); // the animation's, once
        const std::map<int, TColor> after = ColorOfSticker();
        const std::map<int, int> arrows = {{41, 54}, {46, 51}, {53, 48}, {54, 49}, {51, 43},
                                           {48, 36}, {49, 35}, {43, 38}, {36, 40}, {35, 41},
                                           {38, 46}, {40, 53}, {39, 52}, {45, 50}, {52, 47},
                                           {50, 42}, {47, 34}, {42, 37}, {34, 39}, {37, 45}};
        for (int n = 1; n <= 54; ++n) {
            int from = n;
            for (auto [a, b] : arrows)
                if (b == n)
                    from = a;
            QCOMPARE(after.at(n), before.at(from));
        }
        QCOMPARE(GameState.LastMove, TMove{0xFF04});
        QVERIFY(Form1->Annuller1->isEnabled());
        QCOMPARE(GameState.PickDown.Z, Byte{0});
        QCOMPARE(GameState.PickUp.Z, Byte{0});
        QVERIFY(boxes.empty());
    }

    void aReleaseOnThePressedStickerDoesNothing() {
        GameState.UndoCube[2][2][2].Colors[1] = 0x424242; // a marker
        const TCubeArray cube = GameState.Cube;
        Pauses.clear();
        Drag(StickerCentre(44), StickerCentre(44));
        QVERIFY(Pauses.empty());
        QCOMPARE(GameState.Cube, cube);
        QCOMPARE(GameState.UndoCube[2][2][2].Colors[1], TColor{0x424242});
        QVERIFY(!Form1->Annuller1->isEnabled());
        QCOMPARE(GameState.PickDown.Facelet, Byte{44}); // the picks stay
    }

    void aPressOutsideTheCubeDoesNothing() {
        const TCubeArray cube = GameState.Cube;
        Drag(QPoint(2, 2), StickerCentre(44));
        QCOMPARE(GameState.Cube, cube);
        QVERIFY(!Form1->Annuller1->isEnabled());
    }

    // No turn, yet the undo copy is taken, the solved test runs (the cube is solved: the
    // congratulation comes again) and undo becomes available.
    void releasesThatTurnNothingStillCountAsAttempts_data() {
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("release");
        QTest::newRow("two sides") << 41 << 44;
        QTest::newRow("off row and column") << 41 << 32;
    }
    void releasesThatTurnNothingStillCountAsAttempts() {
        QFETCH(int, press);
        QFETCH(int, release);
        GameState.UndoCube[2][2][2].Colors[1] = 0x424242;
        bool startDialogShown = false;
        WhenModal(Form2, [&] { startDialogShown = true; });
        const TCubeArray cube = GameState.Cube;
        Drag(StickerCentre(press), StickerCentre(release));
        QCOMPARE(GameState.Cube, cube);
        QCOMPARE(GameState.UndoCube, cube);
        QVERIFY(Form1->Annuller1->isEnabled());
        QCOMPARE(boxes.size(), std::size_t{1});
        QVERIFY(boxes[0].text.startsWith("*   Bravo! vous avez gagnier  *  "));
        QVERIFY(startDialogShown);
    }

    // A new cube at difficulty 1 (layer 1, direction 1) and the one drag that undoes it.
    void aWholeGame() {
        Form3->ScrollBar1->setValue(1);
        WhenModal(
            Form2, [] { QTest::mouseClick(Form2->Button1, Qt::LeftButton); }, false);
        Form2->ShowModal();
        QVERIFY(!IsSolvedNow());
        bool startDialogAfterwards = false;
        WhenModal(Form2, [&] { startDialogAfterwards = true; });
        Form1->PaintCube();
        Drag(StickerCentre(2), StickerCentre(22));
        QVERIFY(IsSolvedNow());
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text,
                 Lines(CongratulationText(1, QString::fromStdString(GameState.TitleText))));
        QCOMPARE(boxes[0].caption, QString::fromStdString(GameState.TitleText));
        QVERIFY(startDialogAfterwards);
    }

    void inEitherModeAReleaseDoesNothing() {
        Form1->deplacercub1->trigger();
        const TCubeArray cube = GameState.Cube;
        QTest::mousePress(Form1, Qt::LeftButton, {}, StickerCentre(41));
        QCOMPARE(GameState.PickDown.Facelet, Byte{41}); // the press is still recorded
        QTest::mouseRelease(Form1, Qt::LeftButton, {}, StickerCentre(53));
        QCOMPARE(GameState.Cube, cube);
        QCOMPARE(GameState.PickDown.Facelet, Byte{41});
        QVERIFY(!Form1->Annuller1->isEnabled());
    }

    // Without a window manager the window follows the mouse itself.
    void moveModeDragsTheWindow() {
        Form1->deplacercub1->trigger();
        const QPoint start = Form1->pos();
        const QPoint p = StickerCentre(44);
        QTest::mousePress(Form1, Qt::LeftButton, {}, p);
        QTest::mouseMove(Form1, p + QPoint(30, 20));
        QTRY_COMPARE(Form1->pos(), start + QPoint(30, 20));
        QTest::mouseRelease(Form1, Qt::LeftButton, {}, p + QPoint(30, 20));
    }

    void manualRotationTurnsTheView() {
        Form1->pivoterall1->trigger();
        const QPoint p = StickerCentre(44);
        QTest::mouseMove(Form1, QPoint(1, 1));
        QTest::mouseMove(Form1, p); // no button: only the last position is kept
        QCOMPARE(GameState.CubeBox.Angles[1], Extended(45));
        QCOMPARE(GameState.LastMouseX, Extended(p.x()));
        QTest::mousePress(Form1, Qt::LeftButton, {}, p);
        QTest::mouseMove(Form1, p + QPoint(-7, 12));
        QCOMPARE(GameState.CubeBox.Angles[1], Extended(45 + 12)); // vertical: the first angle
        QCOMPARE(GameState.CubeBox.Angles[2], Extended(45 + 7));  // leftward: the second grows
        QCOMPARE(GameState.Cube[2][3][1].Angles, GameState.CubeBox.Angles);
        // More than 127 pixels: the low eight bits, signed.
        Form1->FormMouseMove(Qt::LeftButton, p.x() - 7, p.y() + 12 + 130);
        QCOMPARE(GameState.CubeBox.Angles[1], Extended(57 - 126));
        QTest::mouseRelease(Form1, Qt::LeftButton, {}, p);
        QCOMPARE(Form1->FormCursor(), crNoDrop);
    }

    void theHandShowsOverStickers() {
        QTest::mouseMove(Form1, QPoint(1, 1)); // a move to where the mouse is would be no move
        QTest::mouseMove(Form1, StickerCentre(44));
        QCOMPARE(Form1->FormCursor(), crHandPoint);
        QTest::mouseMove(Form1, QPoint(3, 3));
        QCOMPARE(Form1->FormCursor(), crDefault);
        Form1->pivoterall1->trigger();
        QTest::mouseMove(Form1, StickerCentre(44));
        QCOMPARE(Form1->FormCursor(), crNoDrop); // a mode keeps its cursor
    }

    // On a screen scaled by 1.5 or 2 the mouse lies between logical pixels: the handlers take
    // the logical pixel it is in. At the start view sticker 44 is hit in [101, 133) x
    // [200, 232), 45 in [140, 172) x [200, 232), 47 in [90, 122) x [238, 270); each edge is
    // tried at the last device pixel before it and the first on it, with the hand shown.
    void picksAtFractionalPositions_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void picksAtFractionalPositions() {
        QFETCH(qreal, scale);
        struct Case {
            int x, y;          // logical pixel of the edge
            bool acrossX;      // the edge is crossed along x (else along y)
            int before, after; // sticker picked just before the edge and on it
        };
        const Case cases[] = {
            {101, 216, true, 0, 44},  {133, 216, true, 44, 0},  {140, 216, true, 0, 45},
            {172, 216, true, 45, 0},  {117, 200, false, 0, 44}, {117, 232, false, 44, 0},
            {110, 238, false, 0, 47}, {90, 254, true, 0, 47},   {122, 254, true, 47, 0},
            {156, 200, false, 0, 45}, {156, 232, false, 45, 0}, {110, 270, false, 47, 0},
        };
        // To the window, as the platform sends them: the widget gets them from there.
        auto send = [](QEvent::Type type, QPointF at, Qt::MouseButton button) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
            QMouseEvent e(type, at, at, Form1->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(Form1->windowHandle(), &e);
        };
        for (const Case& c : cases)
            for (int side = 0; side < 2; ++side) {
                // The device pixel just before the edge, or the first on it.
                const qreal step = side == 0 ? -1 / scale : 0;
                const QPointF at(c.x + (c.acrossX ? step : 0), c.y + (c.acrossX ? 0 : step));
                const int want = side == 0 ? c.before : c.after;
                send(QEvent::MouseMove, at, Qt::NoButton);
                QCOMPARE(Form1->FormCursor(), want ? crHandPoint : crDefault);
                send(QEvent::MouseButtonPress, at, Qt::LeftButton);
                if (GameState.PickDown.Facelet != want)
                    QFAIL(qPrintable(QString("(%1, %2): sticker %3, not %4")
                                         .arg(at.x())
                                         .arg(at.y())
                                         .arg(GameState.PickDown.Facelet)
                                         .arg(want)));
                send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
            }
    }

private:
    static bool IsSolvedNow() {
        for (const StickerPlace& s : AllStickers())
            if (GameState.Cube[s.z][s.y][s.x].Colors[s.face] != FaceColors[s.face])
                return false;
        return true;
    }

    static std::map<int, TColor> ColorOfSticker() {
        std::map<int, TColor> colours;
        for (const StickerPlace& s : AllStickers())
            colours[s.number] = GameState.Cube[s.z][s.y][s.x].Colors[s.face];
        return colours;
    }

    std::vector<ShownBox> boxes;
};

QTEST_MAIN(MouseTest)
#include "MouseTest.moc"
