// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Keyboard play by the common cube notation: U, D, L, R, F and B turn the sides as the player
// sees the cube now, clockwise as seen facing the side, Shift the other way.
#include "PlayFixture.h"

#include "../reference/ReferenceCube.h"

#include "model/Turns.h"
#include "ui/Unit2.h"

#include <QtTest>

namespace {

// The view at these angles, painted.
void SetView(Extended a1, Extended a2, Extended a3) {
    GameState.CubeBox.Angles = {{a1, a2, a3}};
    ForEachCubie(GameState.Cube,
                 [&](TCubie& c, int, int, int) { c.Angles = GameState.CubeBox.Angles; });
    Form1->ProjectCubeBox();
    Form1->PaintCube();
}

// Turns no letter can undo at once, on the game and on the reference: no test starts solved.
void TurnAway(reference::Cube& expected) {
    for (const auto& [layer, direction] : {std::pair{3, 1}, {7, 255}, {11, 1}}) {
        Form1->DoMove({}, {}, MakeMove(Byte(layer), Byte(direction)));
        expected.Turn(layer, direction);
    }
}

} // namespace

class SideLettersTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGame();
        ShowMainWindow();
    }
    void cleanup() { DestroyGame(); }

    // Sides by their outward directions: 1 z-, 2 z+, 3 y-, 4 x+, 5 y+, 6 x-. Which way each
    // faces at these angles, from the tests' own projection: at the start view 4 faces the
    // viewer most, on the right; 3 is up on the left, 2 below it; 1 and 3 face up alike, but
    // 1 away from the viewer.
    void lettersTurnTheSidesAsSeen_data() {
        QTest::addColumn<QVector<qreal>>("angles");
        QTest::addColumn<QVector<int>>("sides"); // F, B, U, D, L, R
        QTest::newRow("start view") << QVector<qreal>{45, 45, 0} << QVector<int>{4, 6, 3, 5, 2, 1};
        QTest::newRow("head on") << QVector<qreal>{0, 0, 0} << QVector<int>{2, 1, 3, 5, 6, 4};
        QTest::newRow("from behind") << QVector<qreal>{0, 180, 0} << QVector<int>{1, 2, 3, 5, 4, 6};
        QTest::newRow("upside down") << QVector<qreal>{180, 0, 0} << QVector<int>{1, 2, 5, 3, 6, 4};
        QTest::newRow("turned right")
            << QVector<qreal>{45, 135, 0} << QVector<int>{4, 6, 1, 2, 3, 5};
    }
    void lettersTurnTheSidesAsSeen() {
        QFETCH(QVector<qreal>, angles);
        QFETCH(QVector<int>, sides);
        const Qt::Key letters[] = {Qt::Key_F, Qt::Key_B, Qt::Key_U,
                                   Qt::Key_D, Qt::Key_L, Qt::Key_R};
        reference::Cube expected;
        TurnAway(expected);
        SetView(angles[0], angles[1], angles[2]);
        for (int i = 0; i < 6; ++i) {
            const TCubeArray before = GameState.Cube;
            Pauses.clear();
            QTest::keyClick(Form1, letters[i]);
            expected.TurnSide(sides[i], true);
            QCOMPARE(reference::FirstDifference(expected, GameState.Cube), 0);
            QVERIFY(Form1->Annuller1->isEnabled());
            QCOMPARE(Pauses, std::vector<int>{100}); // the turn's animation
            QCOMPARE(GameState.UndoCube, before);
            QTest::keyClick(Form1, letters[i], Qt::ShiftModifier);
            expected.TurnSide(sides[i], false);
            QCOMPARE(GameState.Cube, before); // byte for byte: colours, angles, rectangles
        }
    }

    void aLetterTurnIsAnnounced() {
        reference::Cube away;
        TurnAway(away); // a letter and its turn back must not win the game
        // Each letter's side by the words the README gives it, each way.
        const std::pair<Qt::Key, const char*> sides[] = {
            {Qt::Key_F, "avant"},  {Qt::Key_B, "arrière"},   {Qt::Key_U, "du haut"},
            {Qt::Key_D, "du bas"}, {Qt::Key_L, "de gauche"}, {Qt::Key_R, "de droite"}};
        for (const auto& [key, words] : sides) {
            QTest::keyClick(Form1, key);
            QCOMPARE(
                Form1->SpokenLine(),
                QString::fromUtf8("Tourné, face %1, sens horaire.").arg(QString::fromUtf8(words)));
            QTest::keyClick(Form1, key, Qt::ShiftModifier);
            QCOMPARE(
                Form1->SpokenLine(),
                QString::fromUtf8("Tourné, face %1, sens inverse.").arg(QString::fromUtf8(words)));
        }
    }

    // The letters leave the menu's own shortcuts alone, and do nothing in the drag modes.
    void lettersWaitInTheDragModes() {
        Form1->pivoterall1->trigger();
        const TCubeArray before = GameState.Cube;
        QTest::keyClick(Form1, Qt::Key_F);
        QCOMPARE(GameState.Cube, before);
        Form1->pivoterall1->trigger();
        QTest::keyClick(Form1, Qt::Key_F);
        QVERIFY(GameState.Cube != before);
    }

    // The last letter that solves the cube wins the game as a drag does.
    void aLetterCanWin() {
        std::vector<ShownBox> boxes;
        DestroyGame();
        CreateGameRecordingBoxes(boxes);
        ShowMainWindow();
        QTest::keyClick(Form1, Qt::Key_F);
        QPointer<QTimer> start = WhenModal(Form2, [] {});
        QTest::keyClick(Form1, Qt::Key_F, Qt::ShiftModifier);
        delete start;
        QCOMPARE(boxes.size(), std::size_t{1});
        DestroyGameRecordingBoxes(boxes);
        CreateGame();
    }
};

QTEST_MAIN(SideLettersTest)
#include "SideLettersTest.moc"
