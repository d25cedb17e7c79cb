// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Playing from the keyboard: a cursor on the stickers, picks with Space and Enter that turn
// layers as drags do, the view and the window moved by the arrows in the drag modes, and the
// cursor's sticker told to a screen reader.
#include "KeyFixture.h"

#include "../reference/ReferenceCube.h"

#include "render/StickerCursor.h"
#include "storage/SavedCube.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>

#include <cstdint>
#include <vector>

namespace {

// Turns by drags from sticker to sticker, as numbers: press, release.
const int Turns[][2] = {{41, 53}, {2, 22}, {44, 34}, {41, 53}, {26, 32}};

QString Announced() {
    return Form1->SpokenLine();
}

} // namespace

class KeyPlayTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGame();
        ShowMainWindow();
    }
    void cleanup() { DestroyGame(); }

    // Drags and keys each turn what the tests' own cube turns, sticker for sticker, and refuse
    // what it refuses (44 to 34, not in one row).
    void keysAndDragsTurnWhatThePlayerPicks() {
        reference::Cube expected;
        QCOMPARE(reference::FirstDifference(expected, GameState.Cube), 0);
        for (const auto& turn : Turns) {
            Drag(StickerCentre(turn[0]), StickerCentre(turn[1]));
            expected.Drag(turn[0], turn[1]);
            QCOMPARE(reference::FirstDifference(expected, GameState.Cube), 0);
        }
        QVERIFY(Form1->Annuller1->isEnabled());

        DestroyGame();
        CreateGame();
        ShowMainWindow();
        expected = reference::Cube();
        int key = Qt::Key_Space;
        for (const auto& turn : Turns) {
            QVERIFY(MoveCursorTo(turn[0]));
            Key(key);
            QCOMPARE(int(Form1->KeyPick().Facelet), turn[0]);
            QVERIFY(MoveCursorTo(turn[1]));
            Key(key);
            QCOMPARE(int(Form1->KeyPick().Z), 0);
            expected.Drag(turn[0], turn[1]);
            QCOMPARE(reference::FirstDifference(expected, GameState.Cube), 0);
            key = key == Qt::Key_Space ? Qt::Key_Return : Qt::Key_Space; // both pick
        }
        QVERIFY(Form1->Annuller1->isEnabled());
    }

    void aMouseMoveHidesTheCursorUntilTheNextKey() {
        const QImage mouseFrame = Form1->Frame();
        QVERIFY(MoveCursorTo(28));
        QVERIFY(Form1->Frame() != mouseFrame);
        QTest::mouseMove(Form1, QPoint(3, 3));
        QCOMPARE(int(Form1->KeyCursor().Z), 0);
        QCOMPARE(Form1->Frame(), mouseFrame);
        Key(Qt::Key_Up);
        QCOMPARE(int(Form1->KeyCursor().Facelet), 28); // shown again where it was
    }

    // Around the marks every pixel is painted as without them, and so is the window's shape.
    void theMarksChangeOnlyTheirOwnPixels() {
        const QImage mouseFrame = Form1->Frame();
        QVERIFY(MoveCursorTo(44));
        Key(Qt::Key_Space);
        QVERIFY(MoveCursorTo(45));
        const QImage keyFrame = Form1->Frame();
        // The squares around stickers 44 and 45 at the start view, as drawn.
        const QRegion marked = QRegion(97, 196, 40, 40) | QRegion(136, 196, 40, 40);
        int changed = 0;
        for (int y = 0; y < keyFrame.height(); ++y)
            for (int x = 0; x < keyFrame.width(); ++x) {
                if (keyFrame.pixel(x, y) == mouseFrame.pixel(x, y))
                    continue;
                ++changed;
                if (!marked.contains(QPoint(x, y)))
                    QFAIL(qPrintable(QString("(%1, %2) changed outside the marks").arg(x).arg(y)));
            }
        QVERIFY(changed > 0);
    }

    // A pick made by keys ends at the next mouse press: the mouse turn then paints what it
    // paints in a game where no key was ever pressed.
    void aMousePressDropsTheKeyPick() {
        Drag(StickerCentre(41), StickerCentre(53));
        const QImage fresh = Form1->Frame();
        DestroyGame();
        CreateGame();
        ShowMainWindow();
        Key(Qt::Key_Right);
        Key(Qt::Key_Space);
        QVERIFY(Form1->KeyPick().Z != 0);
        QTest::mouseMove(Form1, QPoint(3, 3));
        Drag(StickerCentre(41), StickerCentre(53));
        QCOMPARE(int(Form1->KeyPick().Z), 0);
        QCOMPARE(Form1->Frame(), fresh);
        QTest::mouseMove(Form1, QPoint(1, 1)); // where the next test's mouse is not
    }

    void escapeOrTheSameStickerAgainDropsThePick() {
        QVERIFY(MoveCursorTo(41));
        Key(Qt::Key_Space);
        QCOMPARE(int(Form1->KeyPick().Facelet), 41);
        Key(Qt::Key_Escape);
        QCOMPARE(int(Form1->KeyPick().Z), 0);
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        QCOMPARE(int(Form1->KeyPick().Z), 0);
        QVERIFY(!Form1->Annuller1->isEnabled()); // nothing was tried
    }

    // Manual rotation: an arrow turns the view as a drag of 5 pixels that way (Shift: 1).
    void arrowsTurnTheViewInManualRotation_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("drag");
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << QPoint(0, 5);
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << QPoint(0, -5);
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << QPoint(-5, 0);
        QTest::newRow("Shift+Right")
            << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPoint(1, 0);
    }
    void arrowsTurnTheViewInManualRotation() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, drag);
        Form1->pivoterall1->trigger();
        Form1->FormMouseMove(Qt::NoButton, 200, 200); // the drag's start, turning nothing
        const TCubeArray start = GameState.Cube;
        const TCubie startBox = GameState.CubeBox;
        Form1->FormMouseMove(Qt::LeftButton, 200 + drag.x(), 200 + drag.y());
        const TCubeArray dragged = GameState.Cube;
        QVERIFY(dragged != start);
        GameState.Cube = start;
        GameState.CubeBox = startBox;
        Key(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(GameState.Cube, dragged);
    }

    void arrowsMoveTheWindowInMoveMode() {
        Form1->deplacercub1->trigger();
        const QPoint start = Form1->pos();
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
        Key(Qt::Key_Up, Qt::ShiftModifier);
        QTRY_COMPARE(Form1->pos(), start + QPoint(10, 9));
    }

    void theCursorsStickerIsAnnounced() {
        const QRegularExpression form(
            QString::fromUtf8("^Face [a-z]+, rangée [1-3], colonne [1-3] : [a-z]+(, choisie)?$"));
        QCOMPARE(Announced(), QString());
        QVERIFY(MoveCursorTo(28));
        QVERIFY2(form.match(Announced()).hasMatch(), qPrintable(Announced()));
        Key(Qt::Key_Space);
        // Sticker 28 is the middle of the magenta side in a new game; "choisie" said once.
        QCOMPARE(Announced(),
                 QString::fromUtf8("Choisie. Face magenta, rangée 2, colonne 2 : magenta"));
        QTest::mouseMove(Form1, QPoint(5, 4));
        QCOMPARE(Announced(), QString()); // the cursor hidden
    }

    void theDescriptionTellsTheKeys() {
        const QString description = Form1->accessibleDescription();
        for (const char* word : {"flèches", "Espace", "Entrée", "Échap", "Maj"})
            QVERIFY2(description.contains(QString::fromUtf8(word)), word);
    }
};

QTEST_MAIN(KeyPlayTest)
#include "KeyPlayTest.moc"
