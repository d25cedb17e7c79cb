// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The hint keys: H names and outlines the next move of a solution, Shift+H makes it, Ctrl+H
// plays the whole solution; and voltrix --solve prints what H would name.
#include "PlayFixture.h"

#include "../reference/ReferenceCube.h"

#include "model/Turns.h"
#include "storage/CubeFile.h"
#include "storage/SavedCube.h"
#include "ui/Unit2.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The solver's tables are built at the first hint, off the GUI thread: a busy machine may
// take a while.
constexpr int AnswerTimeout = 60000;

// Every sticker of each side shows one colour: read off the game's records by the test.
bool OneColourPerSide() {
    bool seen[7] = {};
    TColor first[7] = {};
    bool one = true;
    ForEachFace(GameState.Cube, [&](const TCubie& c, const TFaceletRef& f) {
        if (!c.Outer[f.Face])
            return;
        if (!seen[f.Face]) {
            seen[f.Face] = true;
            first[f.Face] = c.Colors[f.Face];
        } else if (first[f.Face] != c.Colors[f.Face]) {
            one = false;
        }
    });
    return one;
}

// What the player has not asked to change.
struct Untouched {
    TCubeArray cube = GameState.Cube, undo = GameState.UndoCube;
    bool undoEnabled = Form1->Annuller1->isEnabled();
    TFaceletRef pickDown = GameState.PickDown, pickUp = GameState.PickUp,
                keyPick = Form1->KeyPick();
    TArray<Extended, 1, 3> view = GameState.CubeBox.Angles;
    Byte difficulty = GameState.Difficulty;
    std::string title = GameState.TitleText;
    QString windowTitle = Form1->windowTitle();
    bool operator==(const Untouched&) const = default;
};

// The letter key and modifiers a hint names: "Maj+R, ..." is Shift+R.
std::pair<Qt::Key, Qt::KeyboardModifiers> KeyOfHint(const QString& hint) {
    const bool shift = hint.startsWith(QString::fromUtf8("Maj+"));
    const QChar letter = hint.at(shift ? 4 : 0);
    return {Qt::Key(Qt::Key_A + (letter.unicode() - 'A')),
            shift ? Qt::ShiftModifier : Qt::NoModifier};
}

bool IsHint(const QString& line) {
    return line.contains(QString::fromUtf8(", centre "));
}

void Scramble(int turns) {
    for (int i = 0; i < turns; ++i)
        Form1->DoMove({}, {}, ScrambleMove());
    Form1->PaintCube();
}

// The game's cube saved as partie.vx3 in dir, and voltrix --solve started on it; false when
// the file could not be written.
bool SolveSavedCube(const QTemporaryDir& dir, QProcess& solve, std::string& path) {
    path = dir.filePath(QStringLiteral("partie.vx3")).toStdString();
    TSavedCubeBytes image{};
    WriteSavedCube(TSavedCube{GameState.Cube, GameState.CubeBox, GameState.Difficulty}, image);
    if (TCubeFile().WriteRecord(path, image.data(), image.size()))
        return false;
    solve.start(QStringLiteral(VOLTRIX_BINARY),
                {QStringLiteral("--solve"), QString::fromStdString(path)});
    return true;
}

} // namespace

class HintKeysTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGameRecordingBoxes(m_boxes);
        ShowMainWindow();
    }
    void cleanup() { DestroyGameRecordingBoxes(m_boxes); }

    // At the start view side 4 is the front (see SideLettersTest), its centre magenta.
    void hintNamesTheNextMoveAndChangesNothing() {
        Form1->DoMove({}, {}, SideTurn(4, true));
        Form1->PaintCube();
        const QImage frame = Form1->Frame().copy();
        const Untouched before;
        QTest::keyClick(Form1, Qt::Key_H);
        QTRY_COMPARE_WITH_TIMEOUT(Form1->SpokenLine(),
                                  QString::fromUtf8("Maj+F, face avant, centre magenta, "
                                                    "sens inverse"),
                                  AnswerTimeout);
        QCOMPARE(Form1->HintSide(), 4);
        QVERIFY(Form1->Frame() != frame); // the layer outlined
        QVERIFY(Untouched() == before);
        QVERIFY(Pauses.empty());
        // The next key takes the outline away; Escape with no pick does nothing else.
        QTest::keyClick(Form1, Qt::Key_Escape);
        QCOMPARE(Form1->HintSide(), 0);
        QCOMPARE(Form1->Frame(), frame);
        QVERIFY(Untouched() == before);
    }

    void aClickTakesTheHintAway() {
        Form1->DoMove({}, {}, SideTurn(3, false));
        QTest::keyClick(Form1, Qt::Key_H);
        QTRY_VERIFY_WITH_TIMEOUT(Form1->HintSide() != 0, AnswerTimeout);
        QTest::mouseClick(Form1, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(Form1->HintSide(), 0);
    }

    void aSolvedCubeSaysSo() {
        const Untouched before;
        QTest::keyClick(Form1, Qt::Key_H);
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Le cube est déjà résolu."));
        QTest::keyClick(Form1, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Le cube est déjà résolu."));
        QVERIFY(Untouched() == before);
    }

    void anImpossibleCubeSaysWhy() {
        // One edge's two stickers swapped: the edge of sides 1 and 3.
        std::swap(GameState.Cube[1][1][2].Colors[1], GameState.Cube[1][1][2].Colors[3]);
        QTest::keyClick(Form1, Qt::Key_H);
        QCOMPARE(Form1->SpokenLine(),
                 QString::fromUtf8("Ce cube ne peut pas être résolu : une arête est retournée."));
        QCOMPARE(Form1->HintSide(), 0);
    }

    void hintKeysWaitInTheDragModes() {
        Form1->DoMove({}, {}, SideTurn(3, false));
        for (QAction* mode : {Form1->pivoterall1, Form1->deplacercub1}) {
            mode->trigger();
            const Untouched before;
            QTest::keyClick(Form1, Qt::Key_H);
            QTest::keyClick(Form1, Qt::Key_H, Qt::ShiftModifier);
            QTest::keyClick(Form1, Qt::Key_H, Qt::ControlModifier);
            QCOMPARE(Form1->HintSide(), 0);
            QVERIFY(!Form1->HintPlaying());
            QVERIFY(Untouched() == before);
            mode->trigger();
        }
    }

    // Shift+H makes the move as its letter would: undo copy, animation, announcement.
    void shiftHMakesTheHintedMove() {
        Form1->DoMove({}, {}, SideTurn(3, true));
        Form1->DoMove({}, {}, SideTurn(4, true));
        Form1->PaintCube();
        reference::Cube expected;
        expected.TurnSide(3, true);
        expected.TurnSide(4, true);
        const TCubeArray before = GameState.Cube;
        QTest::keyClick(Form1, Qt::Key_H, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(GameState.Cube != before, AnswerTimeout);
        expected.TurnSide(4, false); // at the start view side 4 is F
        QCOMPARE(reference::FirstDifference(expected, GameState.Cube), 0);
        QCOMPARE(GameState.UndoCube, before);
        QVERIFY(Form1->Annuller1->isEnabled());
        QCOMPARE(Pauses, std::vector<int>{100});
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Tourné, face avant, sens inverse."));
        // The last move wins the game.
        QPointer<QTimer> start = WhenModal(Form2, [] {});
        QTest::keyClick(Form1, Qt::Key_H, Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), std::size_t{1}, AnswerTimeout);
        delete start;
    }

    // Pressing what each hint names solves a scrambled cube, middle layers and all.
    void hintsAloneSolveAScramble() {
        Scramble(25);
        // The start dialog comes after every hint has been asked for and played.
        QPointer<QTimer> start = WhenModal(
            Form2, [] {}, true, AnswerTimeout);
        for (int moves = 0; moves < 40 && m_boxes.empty(); ++moves) {
            const QString last = Form1->SpokenLine();
            QTest::keyClick(Form1, Qt::Key_H);
            QTRY_VERIFY_WITH_TIMEOUT(IsHint(Form1->SpokenLine()) &&
                                         (moves == 0 || Form1->SpokenLine() != last),
                                     AnswerTimeout);
            const auto [key, modifiers] = KeyOfHint(Form1->SpokenLine());
            QTest::keyClick(Form1, key, modifiers);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), std::size_t{1}, AnswerTimeout);
        delete start;
        QVERIFY(OneColourPerSide());
    }

    void ctrlHPlaysTheWholeSolution() {
        Scramble(25);
        // The start dialog comes after the whole solution: 150 ms a move, and the tables first.
        QPointer<QTimer> start = WhenModal(
            Form2, [] {}, true, AnswerTimeout);
        QTest::keyClick(Form1, Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), std::size_t{1}, AnswerTimeout);
        delete start;
        QVERIFY(OneColourPerSide());
        QVERIFY(!Form1->HintPlaying());
    }

    void anyKeyStopsTheSolution() {
        Scramble(25);
        QTest::keyClick(Form1, Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(Form1->Annuller1->isEnabled(), AnswerTimeout);
        QVERIFY(Form1->HintPlaying());
        const TCubeArray before = GameState.Cube;
        QTest::keyClick(Form1, Qt::Key_Escape);
        QVERIFY(!Form1->HintPlaying());
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Solution arrêtée."));
        QCOMPARE(GameState.Cube, before); // the stopping key does nothing else
        QVERIFY(!OneColourPerSide());
    }

    // voltrix --solve prints the letters; pressed in the game with that file loaded, they win.
    void solveCommandPrintsWhatWins() {
        Scramble(25);
        // A view other than the start's, so that the letters follow the file's view.
        GameState.CubeBox.Angles = {{30, 200, 10}};
        ForEachCubie(GameState.Cube,
                     [](TCubie& c, int, int, int) { c.Angles = GameState.CubeBox.Angles; });
        QTemporaryDir dir;
        std::string path;
        QProcess solve;
        QVERIFY(SolveSavedCube(dir, solve, path));
        QVERIFY(solve.waitForFinished(AnswerTimeout));
        QCOMPARE(solve.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(solve.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());

        Form1->BuildCube();
        QVERIFY(Form1->LoadCubeFile(path));
        QPointer<QTimer> start = WhenModal(Form2, [] {});
        for (const QString& line : lines) {
            QVERIFY(line.size() <= 2 && QString("FBUDLR").contains(line[0]));
            QTest::keyClick(Form1, Qt::Key(Qt::Key_A + (line[0].unicode() - 'A')),
                            line.endsWith('\'') ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), std::size_t{1}, AnswerTimeout);
        delete start;
    }

    void solveCommandRefusesAnImpossibleCube() {
        std::swap(GameState.Cube[1][1][2].Colors[1], GameState.Cube[1][1][2].Colors[3]);
        QTemporaryDir dir;
        std::string path;
        QProcess solve;
        QVERIFY(SolveSavedCube(dir, solve, path));
        QVERIFY(solve.waitForFinished(AnswerTimeout));
        QCOMPARE(solve.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(solve.readAllStandardError()),
                 QString::fromUtf8("Ce cube ne peut pas être résolu : une arête est retournée.\n"));
        QVERIFY(solve.readAllStandardOutput().isEmpty());
    }

private:
    std::vector<ShownBox> m_boxes;
};

QTEST_MAIN(HintKeysTest)
#include "HintKeysTest.moc"
