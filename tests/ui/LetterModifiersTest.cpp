// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The face letters from outside: a letter with Ctrl or Alt is no turn, no letter turns in the
// drag modes, and each turn is said with its side's own words.
#include "PlayFixture.h"

#include "model/Turns.h"

#include <QtTest>

class LetterModifiersTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGame();
        ShowMainWindow();
        // Turns no single letter undoes: a letter must never win the game here.
        for (const auto& [layer, direction] : {std::pair{3, 1}, {7, 255}, {11, 1}})
            Form1->DoMove({}, {}, MakeMove(Byte(layer), Byte(direction)));
        Form1->PaintCube();
    }
    void cleanup() { DestroyGame(); }

    // Only a letter alone or with Shift turns a side: Ctrl and Alt belong to the menu and
    // the desktop.
    void aLetterWithCtrlOrAltTurnsNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << int(Qt::ControlModifier);
        QTest::newRow("Alt+Shift+R") << int(Qt::Key_R) << int(Qt::AltModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Shift+U")
            << int(Qt::Key_U) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier);
        QTest::newRow("Alt+L") << int(Qt::Key_L) << int(Qt::AltModifier);
        QTest::newRow("Meta+B") << int(Qt::Key_B) << int(Qt::MetaModifier);
    }
    void aLetterWithCtrlOrAltTurnsNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const TCubeArray before = GameState.Cube;
        QTest::keyClick(Form1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(GameState.Cube, before);
        QVERIFY(!Form1->Annuller1->isEnabled());
        QVERIFY2(!Form1->SpokenLine().startsWith(QString::fromUtf8("Tourné")),
                 qPrintable(Form1->SpokenLine()));
        // The letter alone still turns: the key did reach the window.
        QTest::keyClick(Form1, Qt::Key(key));
        QVERIFY(GameState.Cube != before);
    }

    // In both drag modes the letters wait: the cube and the window stay as they are.
    void lettersTurnNothingInTheDragModes_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("Déplacer") << "deplacercub1";
        QTest::newRow("Pivotement manuel") << "pivoterall1";
    }
    void lettersTurnNothingInTheDragModes() {
        QFETCH(QString, mode);
        QAction* action = mode == "deplacercub1" ? Form1->deplacercub1 : Form1->pivoterall1;
        action->trigger();
        QVERIFY(action->isChecked());
        const TCubeArray before = GameState.Cube;
        const QPoint at = Form1->pos();
        for (const Qt::Key letter :
             {Qt::Key_U, Qt::Key_D, Qt::Key_L, Qt::Key_R, Qt::Key_F, Qt::Key_B}) {
            QTest::keyClick(Form1, letter);
            QTest::keyClick(Form1, letter, Qt::ShiftModifier);
        }
        QCOMPARE(GameState.Cube, before);
        QCOMPARE(Form1->pos(), at);
        QVERIFY(!Form1->Annuller1->isEnabled());
        action->trigger();
        QTest::keyClick(Form1, Qt::Key_F);
        QVERIFY(GameState.Cube != before);
    }

    // What the screen reader says, written from the README's sides (up, down, left, right,
    // front and back; clockwise as seen facing the side, Shift the other way).
    void eachTurnSaysItsSide_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("said");
        const struct {
            const char* row;
            Qt::Key key;
            bool shift;
            const char* said;
        } cases[] = {
            {"U", Qt::Key_U, false, "Tourné, face du haut, sens horaire."},
            {"Shift+U", Qt::Key_U, true, "Tourné, face du haut, sens inverse."},
            {"D", Qt::Key_D, false, "Tourné, face du bas, sens horaire."},
            {"Shift+D", Qt::Key_D, true, "Tourné, face du bas, sens inverse."},
            {"L", Qt::Key_L, false, "Tourné, face de gauche, sens horaire."},
            {"Shift+L", Qt::Key_L, true, "Tourné, face de gauche, sens inverse."},
            {"R", Qt::Key_R, false, "Tourné, face de droite, sens horaire."},
            {"Shift+R", Qt::Key_R, true, "Tourné, face de droite, sens inverse."},
            {"F", Qt::Key_F, false, "Tourné, face avant, sens horaire."},
            {"Shift+F", Qt::Key_F, true, "Tourné, face avant, sens inverse."},
            {"B", Qt::Key_B, false, "Tourné, face arrière, sens horaire."},
            {"Shift+B", Qt::Key_B, true, "Tourné, face arrière, sens inverse."},
        };
        for (const auto& c : cases)
            QTest::newRow(c.row) << int(c.key) << c.shift << QString::fromUtf8(c.said);
    }
    void eachTurnSaysItsSide() {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QString, said);
        QTest::keyClick(Form1, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(Form1->SpokenLine(), said);
    }
};

QTEST_MAIN(LetterModifiersTest)
#include "LetterModifiersTest.moc"
