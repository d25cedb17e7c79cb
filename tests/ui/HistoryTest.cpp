// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// A game's history on the real window: Backspace takes turns back, Shift+Backspace redoes them,
// Ctrl+Z keeps its one level beside them; T says and shows the move count and the time; a won
// game keeps its best results.
#include "PlayFixture.h"

#include "../reference/ReferenceCube.h"

#include "model/Turns.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/texts/AnnouncedTexts.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The turns of the scripts by letter, layer and direction.
struct Letter {
    char name;
    int layer;
    int direction;
};
constexpr Letter Letters[] = {{'a', 1, 1}, {'b', 6, 255}, {'c', 9, 1}, {'d', 10, 255}};

const Letter* LetterOf(char c) {
    for (const Letter& l : Letters)
        if (l.name == c)
            return &l;
    return nullptr;
}

// Turns that leave the cube far from solved, made outside the history.
void TurnAway(reference::Cube& expected) {
    for (const auto& [layer, direction] : {std::pair{3, 1}, {7, 255}, {11, 1}}) {
        Form1->DoMove({}, {}, MakeMove(Byte(layer), Byte(direction)));
        expected.Turn(layer, direction);
    }
}

// A cube state of a script: "-" the turned-away start, "0" the solved cube, then letters.
reference::Cube StateOf(const QString& label) {
    reference::Cube cube;
    QString turns = label;
    if (label.startsWith('0')) {
        turns = label.mid(1);
    } else {
        for (const auto& [layer, direction] : {std::pair{3, 1}, {7, 255}, {11, 1}})
            cube.Turn(layer, direction);
        if (label == "-")
            turns.clear();
    }
    for (QChar c : turns) {
        const Letter* l = LetterOf(c.toLatin1());
        cube.Turn(l->layer, l->direction);
    }
    return cube;
}

// The centre sticker of a side, by the reference's numbering.
int CentreOf(int side) {
    const reference::Cube cube;
    const reference::Direction n = reference::Normals[side];
    for (int i = 1; i <= cube.Count(); ++i)
        if (cube[i].side == side && cube[i].x == n.x && cube[i].y == n.y && cube[i].z == n.z)
            return i;
    return 0;
}

void NewCube(int difficulty) {
    Form3->ScrollBar1->setValue(difficulty);
    WhenModal(
        Form2, [] { Form2->Button1->click(); }, false);
    Form1->Fichier1Click();
    // The shortcuts go to the active window.
    Form1->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == Form1);
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(m_data.isValid());
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        QFile::remove(BestResultsPath());
        CreateGameRecordingBoxes(m_boxes);
        ShowMainWindow();
        Form3->CheckBox2->setChecked(false); // no pauses to wait
        Form1->SetClockForTests([this] { return m_now; });
        m_now = 1000;
    }
    void cleanup() { DestroyGameRecordingBoxes(m_boxes); }

    // Each script's steps, and the cube after each: the README's rules against the tests'
    // own cube. a-d: a turn; u: Backspace; r: Shift+Backspace; z: Ctrl+Z; x: a drag across two
    // sides, which turns nothing; n: a new cube at difficulty 0 (solved); s: save; l: load.
    void stepsShowTheCubesTheyShould_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("cubes");
        QTest::newRow("turns") << "abc"
                               << "a ab abc";
        QTest::newRow("undos to the start, no further") << "abuuu"
                                                        << "a ab a - -";
        QTest::newRow("redos in order, no further") << "abuurrr"
                                                    << "a ab a - a ab ab";
        QTest::newRow("a new turn drops the redo part") << "abucr"
                                                        << "a ab a ac ac";
        QTest::newRow("Ctrl+Z after a turn, then redo") << "abzr"
                                                        << "a ab a ab";
        QTest::newRow("Ctrl+Z after an undo, then undo") << "abuzu"
                                                         << "a ab a ab a";
        QTest::newRow("Ctrl+Z after a redo, then redo") << "abuurzr"
                                                        << "a ab a - a - a";
        QTest::newRow("Ctrl+Z twice is one level") << "abzzu"
                                                   << "a ab a a -";
        QTest::newRow("Ctrl+Z after a refused drag") << "abxzu"
                                                     << "a ab ab ab a";
        QTest::newRow("a new cube clears the history") << "abnur"
                                                       << "a ab 0 0 0";
        QTest::newRow("Ctrl+Z back before the new cube") << "abnzucu"
                                                         << "a ab 0 a a ac a";
        QTest::newRow("a load clears the history") << "asbluur"
                                                   << "a a ab a a a a";
        QTest::newRow("Ctrl+Z after a load") << "asblzcu"
                                             << "a a ab a a ac a";
    }
    void stepsShowTheCubesTheyShould() {
        QFETCH(QString, steps);
        QFETCH(QString, cubes);
        const QStringList expected = cubes.split(' ');
        QCOMPARE(expected.size(), steps.size());
        reference::Cube start;
        TurnAway(start);
        Form1->PaintCube();
        const std::string saved = m_data.filePath("history.vx3").toStdString();
        for (int i = 0; i < steps.size(); ++i) {
            const char step = steps[i].toLatin1();
            if (const Letter* l = LetterOf(step)) {
                Form1->PlayMove({}, {}, MakeMove(Byte(l->layer), Byte(l->direction)));
            } else if (step == 'u') {
                QTest::keyClick(Form1, Qt::Key_Backspace);
            } else if (step == 'r') {
                QTest::keyClick(Form1, Qt::Key_Backspace, Qt::ShiftModifier);
            } else if (step == 'z') {
                QTest::keyClick(Form1, Qt::Key_Z, Qt::ControlModifier);
            } else if (step == 'x') {
                Drag(StickerCentre(CentreOf(4)), StickerCentre(CentreOf(3)));
            } else if (step == 'n') {
                NewCube(0);
            } else if (step == 's') {
                Form1->SaveDialog1.SetAnswerForTests([saved] { return saved; });
                Form1->SaveCube();
            } else if (step == 'l') {
                Form1->OpenDialog1.SetAnswerForTests([saved] { return saved; });
                QVERIFY(Form1->LoadCube());
            }
            const int wrong = reference::FirstDifference(StateOf(expected[i]), GameState.Cube);
            if (wrong != 0)
                QFAIL(qPrintable(QString("after step %1 (%2): sticker %3 is not as in %4")
                                     .arg(i + 1)
                                     .arg(step)
                                     .arg(wrong)
                                     .arg(expected[i])));
        }
        QVERIFY(m_boxes.empty()); // no win, no error
    }

    // A thousand turns taken back one by one give the start's colours, and redone the end's.
    void aThousandTurnsBackAndForth() {
        reference::Cube start;
        TurnAway(start);
        reference::Cube end = start;
        QRandomGenerator random(37);
        for (int i = 0; i < 1000; ++i) {
            const int layer = random.bounded(1, 12);
            const int direction = random.bounded(2) ? 1 : 255;
            Form1->PlayMove({}, {}, MakeMove(Byte(layer), Byte(direction)));
            end.Turn(layer, direction);
        }
        QCOMPARE(reference::FirstDifference(end, GameState.Cube), 0);
        for (int i = 0; i < 1000; ++i)
            QTest::keyClick(Form1, Qt::Key_Backspace);
        QCOMPARE(reference::FirstDifference(start, GameState.Cube), 0);
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Coup annulé, 0 sur 1000."));
        QTest::keyClick(Form1, Qt::Key_Backspace);
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Aucun coup à annuler."));
        for (int i = 0; i < 1000; ++i)
            QTest::keyClick(Form1, Qt::Key_Backspace, Qt::ShiftModifier);
        QCOMPARE(reference::FirstDifference(end, GameState.Cube), 0);
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Coup rejoué, 1000 sur 1000."));
        QTest::keyClick(Form1, Qt::Key_Backspace, Qt::ShiftModifier);
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Aucun coup à rejouer."));
        QVERIFY(m_boxes.empty());
    }

    // Only turns that changed the cube count as turns; undos and redos are counted apart.
    void theCountSkipsWhatTurnedNothing() {
        reference::Cube start;
        TurnAway(start); // no undo here solves the cube
        Form1->PaintCube();
        const QPoint front = StickerCentre(CentreOf(4)), up = StickerCentre(CentreOf(3));
        Drag(StickerCentre(41), StickerCentre(53)); // a turn
        Drag(front, up);                            // two sides: refused
        Drag(front, front);                         // the same sticker
        Drag(front, QPoint(2, 2));                  // released off the cube
        Drag(StickerCentre(41), StickerCentre(53)); // a turn
        QTest::keyClick(Form1, Qt::Key_Space);      // the keyboard's cursor shows
        QTest::keyClick(Form1, Qt::Key_Space);      // picked
        QTest::keyClick(Form1, Qt::Key_Space);      // the same again: dropped
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(Form1, Qt::Key_Backspace); // two undos and nothing
        QTest::keyClick(Form1, Qt::Key_Backspace, Qt::ShiftModifier);
        QTest::keyClick(Form1, Qt::Key_Z, Qt::ControlModifier); // back over the redo
        QCOMPARE(Form1->Tally().Moves(), (TMoveCount{2, 3, 1}));
        QTest::keyClick(Form1, Qt::Key_T);
        // Said first, before the sticker under the keyboard's cursor.
        const QString said = QString::fromUtf8("2 coups, 3 annulés, 1 rejoué, en 0 s.");
        QVERIFY2(Form1->SpokenLine().startsWith(said + " "), qPrintable(Form1->SpokenLine()));
    }

    // The time runs from the first step on the game's clock, whatever comes before it.
    void theTimeRunsFromTheFirstTurn() {
        reference::Cube start;
        TurnAway(start);
        Form1->PaintCube();
        QTest::keyClick(Form1, Qt::Key_T);
        QCOMPARE(Form1->TallyShown(), QString::fromUtf8("Aucun coup joué."));
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Aucun coup joué."));
        m_now = 5000;
        Drag(StickerCentre(41), StickerCentre(53));
        m_now = 5000 + 3725999; // 1 h 2 min 5.999 s
        QTest::keyClick(Form1, Qt::Key_T);
        const QString said = QString::fromUtf8("1 coup, 0 annulé, 0 rejoué, en 1 h 02 min 05 s.");
        QCOMPARE(Form1->TallyShown(), said);
        QCOMPARE(Form1->SpokenLine(), said);
        m_now += 60000;
        QTest::keyClick(Form1, Qt::Key_Backspace);
        QTest::keyClick(Form1, Qt::Key_T);
        QCOMPARE(Form1->TallyShown(),
                 QString::fromUtf8("1 coup, 1 annulé, 0 rejoué, en 1 h 03 min 05 s."));
        NewCube(0);
        QTest::keyClick(Form1, Qt::Key_T);
        QCOMPARE(Form1->TallyShown(), QString::fromUtf8("Aucun coup joué."));
    }

    void durations_data() {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << "0 s";
        QTest::newRow("under a minute") << qint64(59999) << "59 s";
        QTest::newRow("a minute") << qint64(60000) << "1 min 00 s";
        QTest::newRow("under an hour") << qint64(3599999) << "59 min 59 s";
        QTest::newRow("an hour") << qint64(3600000) << "1 h 00 min 00 s";
        QTest::newRow("a day") << qint64(90061000) << "25 h 01 min 01 s";
    }
    void durations() {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(DurationText(milliseconds), text);
    }

    // T shows the count over the window's corner, off the title and the messages; the next
    // key, a press, or a few seconds take it away.
    void theCountShowsBrieflyOnRequest() {
        const QPoint corner(6, 6);
        QCOMPARE(qAlpha(Form1->Frame().pixel(corner)), 0);
        const QString title = Application->Title();
        QTest::keyClick(Form1, Qt::Key_T);
        QCOMPARE(Form1->Frame().pixel(corner), qRgb(0, 0, 0)); // the box behind the text
        QVERIFY(Form1->Shape().contains(corner));
        QCOMPARE(Application->Title(), title);
        QVERIFY(m_boxes.empty());
        QTest::keyClick(Form1, Qt::Key_A); // any other key
        QCOMPARE(Form1->TallyShown(), QString());
        QCOMPARE(qAlpha(Form1->Frame().pixel(corner)), 0);
        QVERIFY(!Form1->Shape().contains(corner));

        QTest::keyClick(Form1, Qt::Key_T);
        QTest::mousePress(Form1, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(Form1, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(Form1->TallyShown(), QString());

        QTest::keyClick(Form1, Qt::Key_T);
        auto* timer = Form1->findChild<QTimer*>("TallyTimer");
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        timer->start(0); // its few seconds over
        QTRY_COMPARE(Form1->TallyShown(), QString());
        QCOMPARE(qAlpha(Form1->Frame().pixel(corner)), 0);
    }

    // A redo that solves the cube congratulates as a turn does; the count and time are said
    // once the congratulation is closed.
    void aRedoThatSolvesCongratulates() {
        const TMove a = MakeMove(1, 1);
        Form1->DoMove({}, {}, InverseMove(a)); // outside the history: one turn from solved
        QString spokenAtBox;
        Application->SetMessageBoxHook(
            [this, &spokenAtBox](MessageKind kind, const QMessageBox& box) {
                m_boxes.push_back(AsShown(kind, box));
                spokenAtBox = Form1->SpokenLine();
            });
        const QString won =
            QString::fromUtf8("Partie gagnée : 1 coup, 1 annulé, 1 rejoué, en 4 s.");
        QString spokenAtStart;
        WhenModal(Form2, [&spokenAtStart] { spokenAtStart = Form1->SpokenLine(); });
        Form1->PlayMove({}, {}, a); // solves
        QCOMPARE(m_boxes.size(), std::size_t{1});
        m_now = 3000;
        QTest::keyClick(Form1, Qt::Key_Backspace);
        QCOMPARE(m_boxes.size(), std::size_t{1});
        QVERIFY(reference::FirstDifference(reference::Cube(), GameState.Cube) != 0);
        m_now = 5000;
        spokenAtStart.clear();
        WhenModal(Form2, [&spokenAtStart] { spokenAtStart = Form1->SpokenLine(); });
        QTest::keyClick(Form1, Qt::Key_Backspace, Qt::ShiftModifier);
        QCOMPARE(reference::FirstDifference(reference::Cube(), GameState.Cube), 0);
        QCOMPARE(m_boxes.size(), std::size_t{2});
        QCOMPARE(m_boxes[1].text, m_boxes[0].text); // the game's own congratulation
        QVERIFY(spokenAtBox != won);
        QCOMPARE(spokenAtStart, won);
    }

    // A game from a new cube keeps its best results at its difficulty, and says when it beat
    // them; nothing is written before a win, and a loaded game keeps none.
    void aWinKeepsItsBestResults() {
        NewCube(0);
        Form1->PlayMove({}, {}, MakeMove(2, 1));
        QVERIFY(!QFile::exists(BestResultsPath()));
        QCOMPARE(WinByUndo(3500),
                 QString::fromUtf8("Partie gagnée : 1 coup, 1 annulé, 0 rejoué, en 2 s. "
                                   "Premier résultat gardé à la difficulté 0."));
        QCOMPARE(FileText(), QByteArray("VOLTRIX best results 1\n0 2 2500\n"));

        NewCube(0);
        m_now = 10000;
        Form1->PlayMove({}, {}, MakeMove(2, 1));
        QCOMPARE(WinByUndo(11000),
                 QString::fromUtf8("Partie gagnée : 1 coup, 1 annulé, 0 rejoué, en 1 s. "
                                   "Record de temps battu à la difficulté 0."));
        QCOMPARE(FileText(), QByteArray("VOLTRIX best results 1\n0 2 1000\n"));

        NewCube(0);
        m_now = 20000;
        Form1->PlayMove({}, {}, MakeMove(2, 1));
        QCOMPARE(WinByUndo(30000),
                 QString::fromUtf8("Partie gagnée : 1 coup, 1 annulé, 0 rejoué, en 10 s."));
        QCOMPARE(FileText(), QByteArray("VOLTRIX best results 1\n0 2 1000\n"));

        // A file not ours is ignored, and replaced by the next result.
        QFile file(BestResultsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a file of results\n");
        file.close();
        NewCube(0);
        m_now = 40000;
        Form1->PlayMove({}, {}, MakeMove(2, 1));
        QCOMPARE(WinByUndo(50000),
                 QString::fromUtf8("Partie gagnée : 1 coup, 1 annulé, 0 rejoué, en 10 s. "
                                   "Premier résultat gardé à la difficulté 0."));
        QCOMPARE(FileText(), QByteArray("VOLTRIX best results 1\n0 2 10000\n"));

        // A loaded cube: won, but it keeps nothing.
        const std::string saved = m_data.filePath("loaded.vx3").toStdString();
        Form1->SaveDialog1.SetAnswerForTests([saved] { return saved; });
        Form1->SaveCube();
        Form1->OpenDialog1.SetAnswerForTests([saved] { return saved; });
        QVERIFY(Form1->LoadCube());
        Form1->PlayMove({}, {}, MakeMove(2, 1));
        QCOMPARE(WinByUndo(51000),
                 QString::fromUtf8("Partie gagnée : 1 coup, 1 annulé, 0 rejoué, en 1 s."));
        QCOMPARE(FileText(), QByteArray("VOLTRIX best results 1\n0 2 10000\n"));
    }

    // The results outlive the game: a new run reads them before it tells of a record.
    void bestResultsSurviveARestart() {
        NewCube(0);
        Form1->PlayMove({}, {}, MakeMove(2, 1));
        WinByUndo(5000);
        QCOMPARE(FileText(), QByteArray("VOLTRIX best results 1\n0 2 4000\n"));
        DestroyGameRecordingBoxes(m_boxes);
        CreateGameRecordingBoxes(m_boxes);
        ShowMainWindow();
        Form1->SetClockForTests([this] { return m_now; });
        NewCube(0);
        m_now = 10000;
        Form1->PlayMove({}, {}, MakeMove(2, 1));
        QCOMPARE(WinByUndo(15000),
                 QString::fromUtf8("Partie gagnée : 1 coup, 1 annulé, 0 rejoué, en 5 s."));
        m_now = 20000;
        NewCube(0);
        Form1->PlayMove({}, {}, MakeMove(2, 1));
        m_now = 20000;
        QCOMPARE(WinByUndo(23000),
                 QString::fromUtf8("Partie gagnée : 1 coup, 1 annulé, 0 rejoué, en 3 s. "
                                   "Record de temps battu à la difficulté 0."));
        QCOMPARE(FileText(), QByteArray("VOLTRIX best results 1\n0 2 3000\n"));
    }

    // A data folder that cannot be made: the game is won all the same, and claims no record.
    void aWinWithNowhereToKeepItsResults() {
        QFile blocker(m_data.filePath("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());
        NewCube(0);
        Form1->PlayMove({}, {}, MakeMove(2, 1));
        QCOMPARE(WinByUndo(2000),
                 QString::fromUtf8("Partie gagnée : 1 coup, 1 annulé, 0 rejoué, en 1 s."));
        QCOMPARE(m_boxes.size(), std::size_t{1}); // the congratulation only, no error box
    }

    // A screen reader finds the keys in the window's description.
    void theDescriptionTellsTheKeys() {
        const QString description = Form1->accessibleDescription();
        for (const char* words : {"Retour arrière reprend", "Maj+Retour arrière", "T dit"})
            QVERIFY2(description.contains(QString::fromUtf8(words)), words);
    }

private:
    // Backspace at that time solves the cube: what is said once the congratulation is closed.
    QString WinByUndo(std::int64_t at) {
        m_now = at;
        const std::size_t boxes = m_boxes.size();
        QString said;
        WhenModal(Form2, [&said] { said = Form1->SpokenLine(); });
        QTest::keyClick(Form1, Qt::Key_Backspace);
        if (m_boxes.size() != boxes + 1)
            return "no congratulation";
        return said;
    }
    QString BestResultsPath() const { return m_data.filePath("voltrix/best-results"); }
    QByteArray FileText() const {
        QFile file(BestResultsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no file");
    }

    QTemporaryDir m_data;
    std::vector<ShownBox> m_boxes;
    std::int64_t m_now = 1000;
};

QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
