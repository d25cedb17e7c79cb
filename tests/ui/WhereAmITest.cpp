// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The keys that tell a player who cannot see the cube where things stand: I says the
// instructions again, O the orientation, C reads the side under the cursor, Ctrl with a face
// letter reads that side (hidden ones too), P how many sides are of one colour. None of them
// changes the cube. The expected lines are written out here from the colours of the sides.
#include "KeyFixture.h"

#include "model/Turns.h"

#include <QAccessible>
#include <QtTest>

namespace {

// Head on: side 2 (white) in front, 3 (red) up, 4 (magenta) right, 1 (cyan) at the back,
// 5 (yellow) down and 6 (blue) on the left, as the tests' projection has it.
void HeadOn() {
    GameState.CubeBox.Angles = {{0, 0, 0}};
    ForEachCubie(GameState.Cube,
                 [&](TCubie& c, int, int, int) { c.Angles = GameState.CubeBox.Angles; });
    Form1->ProjectCubeBox();
    Form1->PaintCube();
}

// The line a key says, the cube left as it was.
QString Said(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const TCubeArray before = GameState.Cube;
    const TCubie box = GameState.CubeBox;
    Key(key, modifiers);
    if (GameState.Cube != before || !(GameState.CubeBox == box))
        return QString::fromUtf8("(the cube changed)");
    return Form1->SpokenLine();
}

} // namespace

class WhereAmITest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGame();
        ShowMainWindow();
        HeadOn();
    }
    void cleanup() { DestroyGame(); }

    void theOrientationByColours() {
        QCOMPARE(Said(Qt::Key_O),
                 QString::fromUtf8("Face du haut rouge, face avant blanche, face de droite "
                                   "magenta."));
    }

    // Head on, a clockwise U brings the right side's top row to the front and the front's to
    // the left; the back's top row comes from the left side. A clockwise L brings the top's
    // left column down the front, the back's onto the top. Read by letter, row by row, each
    // side as seen facing it: the four around with the up side above, the up side with the
    // back above, the down side with the front above.
    void sidesReadByTheirLetters_data() {
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("line");
        QTest::newRow("U, then F") << int(Qt::Key_U) << int(Qt::Key_F)
                                   << QString::fromUtf8("Face avant, blanche : magenta magenta "
                                                        "magenta ; blanc blanc blanc ; blanc blanc "
                                                        "blanc.");
        QTest::newRow("U, then B hidden")
            << int(Qt::Key_U) << int(Qt::Key_B)
            << QString::fromUtf8("Face arrière, cyan : bleu bleu bleu ; cyan cyan cyan ; cyan "
                                 "cyan cyan.");
        QTest::newRow("U, then D hidden")
            << int(Qt::Key_U) << int(Qt::Key_D)
            << QString::fromUtf8("Face du bas, jaune : jaune jaune jaune ; jaune jaune jaune ; "
                                 "jaune jaune jaune.");
        QTest::newRow("L, then F") << int(Qt::Key_L) << int(Qt::Key_F)
                                   << QString::fromUtf8("Face avant, blanche : rouge blanc blanc ; "
                                                        "rouge blanc blanc ; rouge blanc blanc.");
        QTest::newRow("L, then U") << int(Qt::Key_L) << int(Qt::Key_U)
                                   << QString::fromUtf8("Face du haut, rouge : cyan rouge rouge ; "
                                                        "cyan rouge rouge ; cyan rouge rouge.");
        QTest::newRow("L, then D hidden")
            << int(Qt::Key_L) << int(Qt::Key_D)
            << QString::fromUtf8("Face du bas, jaune : blanc jaune jaune ; blanc jaune jaune ; "
                                 "blanc jaune jaune.");
        QTest::newRow("L, then B hidden")
            << int(Qt::Key_L) << int(Qt::Key_B)
            << QString::fromUtf8("Face arrière, cyan : cyan cyan jaune ; cyan cyan jaune ; cyan "
                                 "cyan jaune.");
        QTest::newRow("L, then R hidden")
            << int(Qt::Key_L) << int(Qt::Key_R)
            << QString::fromUtf8("Face de droite, magenta : magenta magenta magenta ; magenta "
                                 "magenta magenta ; magenta magenta magenta.");
    }
    void sidesReadByTheirLetters() {
        QFETCH(int, turn);
        QFETCH(int, key);
        QFETCH(QString, line);
        Key(turn);
        QCOMPARE(Said(key, Qt::ControlModifier), line);
    }

    // At the start view side 4 (magenta) is in front, on the right, 3 (red) up on the left and
    // 2 (white) below it, on the left; 1 (cyan) on the right faces away. A clockwise U brings
    // the front's top row to the left side, the right's (cyan) to the front.
    void sidesReadAtTheStartView_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("line");
        QTest::newRow("L") << int(Qt::Key_L)
                           << QString::fromUtf8("Face de gauche, blanche : magenta magenta "
                                                "magenta ; blanc blanc blanc ; blanc blanc blanc.");
        QTest::newRow("F") << int(Qt::Key_F)
                           << QString::fromUtf8("Face avant, magenta : cyan cyan cyan ; magenta "
                                                "magenta magenta ; magenta magenta magenta.");
        QTest::newRow("R hidden") << int(Qt::Key_R)
                                  << QString::fromUtf8("Face de droite, cyan : bleu bleu bleu ; "
                                                       "cyan cyan cyan ; cyan cyan cyan.");
    }
    void sidesReadAtTheStartView() {
        QFETCH(int, key);
        QFETCH(QString, line);
        GameState.CubeBox.Angles = {{45, 45, 0}};
        ForEachCubie(GameState.Cube,
                     [&](TCubie& c, int, int, int) { c.Angles = GameState.CubeBox.Angles; });
        Form1->ProjectCubeBox();
        Form1->PaintCube();
        Key(Qt::Key_U);
        QCOMPARE(Said(key, Qt::ControlModifier), line);
    }

    // A clockwise L brings the top's left column down the front: columns read left to right.
    void theCursorsSideInRowsAndColumns() {
        Key(Qt::Key_L);
        // The cursor on the front's middle: sticker 5 of the front side's nine.
        const std::optional<TFaceletRef> middle =
            FindFace(GameState.Cube, [](const TCubie& c, const TFaceletRef& f) {
                return f.Face == 2 && f.X == 2 && f.Y == 2 && c.Outer[2];
            });
        QVERIFY(middle);
        QVERIFY(MoveCursorTo(middle->Facelet));
        QCOMPARE(Said(Qt::Key_C), QString::fromUtf8("Face avant, blanche : rouge blanc blanc ; "
                                                    "rouge blanc blanc ; rouge blanc blanc."));
        // Without a cursor: the front.
        QTest::mouseMove(Form1, QPoint(5, 4));
        QCOMPARE(Said(Qt::Key_C), QString::fromUtf8("Face avant, blanche : rouge blanc blanc ; "
                                                    "rouge blanc blanc ; rouge blanc blanc."));
    }

    void howFarFromSolved() {
        QCOMPARE(Said(Qt::Key_P),
                 QString::fromUtf8("Résolu : les 6 faces sont d'une seule couleur."));
        Key(Qt::Key_U);
        QCOMPARE(Said(Qt::Key_P), QString::fromUtf8("2 faces sur 6 d'une seule couleur."));
        Key(Qt::Key_L);
        QCOMPARE(Said(Qt::Key_P), QString::fromUtf8("0 face sur 6 d'une seule couleur."));
    }

    void theInstructionsOnRequest() {
        const QString line = Said(Qt::Key_I);
        for (const char* words :
             {"Espace ou Entrée", "U, D, L, R, F et B", "I redit ces consignes",
              "O dit l'orientation", "C lit la face du curseur", "Ctrl et une lettre",
              "P dit combien de faces sont d'une seule couleur"})
            QVERIFY2(line.contains(QString::fromUtf8(words)), words);
    }

    // The same line asked twice is said twice: each time on another object.
    void aLineAskedTwiceIsSaidTwice() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1);
        Key(Qt::Key_P);
        QAccessibleInterface* first = window->focusChild();
        Key(Qt::Key_P);
        QAccessibleInterface* second = window->focusChild();
        QVERIFY(first && second && first != second);
        QCOMPARE(first->text(QAccessible::Name), second->text(QAccessible::Name));
        // Told apart by a screen reader: same role and name, so another place.
        QCOMPARE(first->role(), second->role());
        QVERIFY(first->rect() != second->rect());
    }

    // In the drag modes the keys still answer, and still change nothing.
    void theKeysAnswerInTheDragModes() {
        for (QAction* mode : {Form1->pivoterall1, Form1->deplacercub1}) {
            mode->trigger();
            QCOMPARE(Said(Qt::Key_P),
                     QString::fromUtf8("Résolu : les 6 faces sont d'une seule couleur."));
            QCOMPARE(Said(Qt::Key_B, Qt::ControlModifier),
                     QString::fromUtf8("Face arrière, cyan : cyan cyan cyan ; cyan cyan cyan ; "
                                       "cyan cyan cyan."));
            mode->trigger();
        }
    }

    // Undo said, and an undo with nothing to undo said so.
    void undoIsSaid() {
        Key(Qt::Key_F);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Annulé, le dernier tour est défait."));
        QCOMPARE(Said(Qt::Key_Z, Qt::ControlModifier), QString::fromUtf8("Rien à annuler."));
    }
};

QTEST_MAIN(WhereAmITest)
#include "WhereAmITest.moc"
