// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Judged against the tests' own reference cube: undo after a new cube or a load, a scramble of
// every difficulty, and a drag in Pivotement manuel that must turn no layer.
#include "PlayFixture.h"

#include "../reference/ReferenceCube.h"

#include "model/Random.h"
#include "model/Turns.h"
#include "ui/Unit2.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>

namespace {

// Turns of the game and of the reference alike, so that no test starts solved.
void TurnAway(reference::Cube& expected) {
    for (const auto& [layer, direction] : {std::pair{3, 1}, {7, 255}, {11, 1}}) {
        Form1->DoMove({}, {}, MakeMove(Byte(layer), Byte(direction)));
        expected.Turn(layer, direction);
    }
    Form1->PaintCube();
}

// The tests' own generator, written from the game's description of it: seed = seed * 134775813 + 1,
// then the upper 32 bits of seed * bound; a new cube turns layer Random(11) + 1 in direction 1.
struct ReferenceRandom {
    std::uint32_t seed = 0;
    int Next(std::uint32_t bound) {
        seed = seed * 134775813u + 1u;
        return static_cast<int>((std::uint64_t{seed} * bound) >> 32);
    }
};

} // namespace

class UndoAcrossGamesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGameRecordingBoxes(boxes);
        ShowMainWindow();
    }
    void cleanup() { DestroyGameRecordingBoxes(boxes); }

    // A new cube or a load leaves the last turn's undo waiting: undo brings back the colours
    // the earlier game had before its last turn.
    void undoOutlivesANewCubeAndALoad_data() {
        QTest::addColumn<bool>("load");
        QTest::newRow("new cube") << false;
        QTest::newRow("load") << true;
    }
    void undoOutlivesANewCubeAndALoad() {
        QFETCH(bool, load);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string path = folder.filePath("partie.vx3").toStdString();
        Form1->SaveDialog1.SetAnswerForTests([path] { return path; });
        Form1->OpenDialog1.SetAnswerForTests([path] { return path; });
        Form1->SaveCube(); // the solved cube, to load later
        reference::Cube earlier;
        TurnAway(earlier);
        Drag(StickerCentre(41), StickerCentre(53));
        QVERIFY(Form1->Annuller1->isEnabled());
        QVERIFY(reference::FirstDifference(earlier, GameState.Cube) !=
                0); // the drag turned a layer
        if (load)
            QVERIFY(Form1->LoadCube());
        else
            Form2->Button1Click();
        QVERIFY(boxes.empty());
        QVERIFY(Form1->Annuller1->isEnabled());
        Form1->Annuller1->trigger();
        QCOMPARE(reference::FirstDifference(earlier, GameState.Cube), 0);
        QVERIFY(!Form1->Annuller1->isEnabled());
    }

    // A new cube makes as many turns as its difficulty, the generator's, each of them.
    void aNewCubeTurnsItsWholeDifficulty_data() {
        QTest::addColumn<int>("difficulty");
        for (const int d : {1, 2, 24, 25, 26, 50, 99, 100})
            QTest::addRow("%d turns", d) << d;
    }
    void aNewCubeTurnsItsWholeDifficulty() {
        QFETCH(int, difficulty);
        Form1->SetDifficulty(difficulty);
        GameState.RandSeed = 0;
        ReferenceRandom random;
        reference::Cube expected;
        for (int turn = 0; turn < difficulty; ++turn)
            expected.Turn(random.Next(11) + 1, 1);
        Form2->Button1Click();
        QCOMPARE(reference::FirstDifference(expected, GameState.Cube), 0);
        QCOMPARE(GameState.RandSeed, random.seed); // no draw more, none fewer
    }

    // In Pivotement manuel a drag from sticker to sticker turns the view, never a layer.
    void aManualRotationDragTurnsNoLayer() {
        reference::Cube expected;
        TurnAway(expected);
        Form1->pivoterall1->trigger();
        QVERIFY(Form1->pivoterall1->isChecked());
        const QPoint from = StickerCentre(41);
        QTest::mousePress(Form1, Qt::LeftButton, {}, from);
        QTest::mouseMove(Form1, from + QPoint(2, 1));
        QTest::mouseMove(Form1, from + QPoint(4, 2));
        QVERIFY(GameState.CubeBox.Angles[1] != Extended(45)); // the view turned
        // Released on a sticker of the pressed one's row, where it lies now.
        const QPoint to = StickerCentre(53);
        QVERIFY(!to.isNull());
        QTest::mouseRelease(Form1, Qt::LeftButton, {}, to);
        QCOMPARE(reference::FirstDifference(expected, GameState.Cube), 0);
        QVERIFY(!Form1->Annuller1->isEnabled());
        QVERIFY(boxes.empty());
    }

private:
    std::vector<ShownBox> boxes;
};

QTEST_MAIN(UndoAcrossGamesTest)
#include "UndoAcrossGamesTest.moc"
