// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "../storage/FaultySystemCalls.h"
#include "FormsFixture.h"

#include "model/CubeWalk.h"
#include "model/Turns.h"
#include "render/ViewRotation.h"
#include "storage/SavedCube.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QFile>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

// Checks that a game saved to a file comes back unchanged, and that a refused load or a failed
// save leaves the game and the old file as they were. Each test drives the main window's SaveCube
// and LoadCube with a file dialog answer set in advance, then compares GameState, the controls,
// the file's bytes and the message boxes recorded in boxes. Tests of damaged input save a good
// record, change bytes in it and load the result. init makes a fresh game and an empty folder
// before each test, so no test depends on another's files or boxes.
class SaveLoadTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGame();
        boxes.clear();
        RecordBoxes(boxes);
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    void cleanup() { DestroyGame(); }

    void saveLoadAndSaveAgainGiveTheSameBytes() {
        Scramble();
        GameState.Difficulty = 37;
        // Taken before BuildCube and the load overwrite GameState, as the values the load has to
        // bring back.
        const TCubeArray cube = GameState.Cube;
        const TCubie box = GameState.CubeBox;
        const QString first = Path("first"), second = Path("second.vx3");
        Save(first + ".vx3");
        QCOMPARE(QFileInfo(first + ".vx3").size(), qint64(SavedCubeSize));
        // A deep copy, so that later painting cannot alter the picture kept for the comparison.
        const QImage picture = Form1->Frame().copy();

        Form1->BuildCube(); // something else on screen, another difficulty
        Form1->PaintCube();
        GameState.Difficulty = 3;
        QVERIFY(Load(first + ".vx3"));
        QCOMPARE(Colors(GameState.Cube), Colors(cube));
        QCOMPARE(GameState.CubeBox.Angles, box.Angles);
        for (int z = 1; z <= 3; ++z)
            for (int y = 1; y <= 3; ++y)
                for (int x = 1; x <= 3; ++x) {
                    QCOMPARE(GameState.Cube[z][y][x].Angles, cube[z][y][x].Angles);
                    QCOMPARE(GameState.Cube[z][y][x].Facelet, cube[z][y][x].Facelet);
                }
        QCOMPARE(GameState.Difficulty, Byte{37});
        QCOMPARE(Form3->ScrollBar1->value(), 37);
        // The same pixels without a PaintCube call here: the load itself has to repaint the cube.
        QCOMPARE(Form1->Frame(), picture);

        Save(second);
        // Saving again also covers the parts of the record that are not compared one by one above.
        QCOMPARE(Bytes(second), Bytes(first + ".vx3"));
        QVERIFY(boxes.empty());
    }

    void aLongerFileLoadsFromItsFirstRecord() {
        Scramble();
        Save(Path("a.vx3"));
        // The good record stays whole at the front; the 1000 bytes after it must be neither read
        // as part of the cube nor taken as an error.
        QByteArray longer = Bytes(Path("a.vx3")) + QByteArray(1000, '\x7F');
        Write(Path("long.vx3"), longer);
        const TCubeArray cube = GameState.Cube;
        Form1->BuildCube();
        QVERIFY(Load(Path("long.vx3")));
        QCOMPARE(Colors(GameState.Cube), Colors(cube));
    }

    // The geometry comes from the file, not from the slider.
    void aLargeCubeLoadsAsLargeAtAnySliderPosition() {
        Form3->TrackBar1->setValue(20);
        Save(Path("large.vx3"));
        Form3->TrackBar1->setValue(0);
        // The far edge of the third cubie along x: two steps of 10 and a cubie of 8 give 28 with
        // the slider at 0. At 20 the step is 38 and the cubie 28, so the large cube ends at 104.
        QCOMPARE(GameState.Cube[3][3][3].Vertices[7].X, Extended(10 * 2 + 8));
        QVERIFY(Load(Path("large.vx3")));
        QCOMPARE(GameState.Cube[3][3][3].Vertices[7].X, Extended(38 * 2 + 28));
        // CubieSize still belongs to the slider at 0; the load replaces the cube's vertices but
        // not this setting.
        QCOMPARE(int(GameState.CubieSize), 8);
        QCOMPARE(Form3->TrackBar1->value(), 0);
    }

    void theDifficultyBarKeepsToItsRange() {
        Save(Path("d.vx3"));
        QByteArray bytes = Bytes(Path("d.vx3"));
        bytes[int(SavedDifficultyOffset)] = char(200);
        Write(Path("d200.vx3"), bytes);
        QVERIFY(Load(Path("d200.vx3")));
        // The record holds 200, but the bar stops at 100, and its change writes 100 back over the
        // difficulty just loaded.
        QCOMPARE(GameState.Difficulty, Byte{100});
        QCOMPARE(Form3->ScrollBar1->value(), 100);
        // With the bar already at 100 it does not move, and the stored value stays.
        QVERIFY(Load(Path("d200.vx3")));
        QCOMPARE(GameState.Difficulty, Byte{200});
    }

    void cancellingChangesNothingAndWritesNothing() {
        Form1->SaveDialog1.SetAnswerForTests([] { return std::nullopt; });
        Form1->SaveCube();
        // Hidden files are listed too, so a temporary file left behind by a cancelled save would
        // also be counted.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        const TCubeArray cube = GameState.Cube;
        Form1->OpenDialog1.SetAnswerForTests([] { return std::nullopt; });
        QVERIFY(!Form1->LoadCube());
        QCOMPARE(GameState.Cube, cube);
        QVERIFY(boxes.empty());
    }

    void loadErrors_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents"); // none: the file is not made
        QTest::addColumn<QString>("message");
        // A null array means that no file is written, while QByteArray("") below is empty but not
        // null and makes a file of 0 bytes. loadErrors tells them apart with isNull.
        QTest::newRow("missing file") << "none.vx3" << QByteArray() << "Fichier introuvable";
        QTest::newRow("missing folder") << "no/x.vx3" << QByteArray() << "Nom de fichier incorrect";
        QTest::newRow("empty file")
            << "empty.vx3" << QByteArray("") << "Lecture au-delà de la fin de fichier";
        QTest::newRow("short file")
            << "short.vx3" << QByteArray(15687, '\0') << "Lecture au-delà de la fin de fichier";
    }
    void loadErrors() {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        if (!contents.isNull())
            Write(Path(name), contents);
        ExpectRefusedLoad(Path(name), message);
    }

    void craftedRecordsAreRefused_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // The length is given because the literal holds zero bytes, at which the constructor would
        // otherwise stop.
        const QByteArray nan("\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x7F", 10);
        const QByteArray infinity("\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x7F", 10);
        // Offsets count from the start of the record: 27 cubies of 560 bytes each, then the box at
        // 27 * 560 = 15120. So 560 * 13 + 540 is byte 540 of the fourteenth cubie, and 15120 + 548
        // is byte 548 of the box. Each row puts one field outside its range, as with 0 and 7 for a
        // face number that runs from 1 to 6.
        QTest::newRow("face number 0") << 536 << QByteArray(1, 0);
        QTest::newRow("face number 7") << 560 * 13 + 540 << QByteArray(1, 7);
        QTest::newRow("flag 2") << 560 * 26 + 545 << QByteArray(1, 2);
        QTest::newRow("sticker 60") << 15120 + 548 << QByteArray(1, 60);
        QTest::newRow("NaN angle") << 560 * 4 + 490 << nan;
        QTest::newRow("infinite coordinate") << 15120 + 48 * 7 + 32 << infinity;
    }
    void craftedRecordsAreRefused() {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        Save(Path("good.vx3"));
        QByteArray record = Bytes(Path("good.vx3"));
        // As many bytes go in as come out, so the record keeps its size and only its contents can
        // be the reason for the refusal.
        record.replace(offset, bytes.size(), bytes);
        Write(Path("bad.vx3"), record);
        Form1->DoMove({}, {}, 0x0101); // the cube on screen differs from the file
        ExpectRefusedLoad(Path("bad.vx3"), "Ce fichier n'est pas un cube VOLTRIX valide");
    }

    void saveErrorsKeepTheOldFile() {
        Save(Path("old.vx3"));
        const QByteArray old = Bytes(Path("old.vx3"));
        // The cube now differs from the one in old.vx3, so a save that did get through would show
        // in the bytes.
        Scramble();
        FaultySystemCalls full;
        // No byte can be written and the error is ENOSPC, which gives a full disk without filling
        // one.
        full.writeLimit = 0;
        full.writeError = ENOSPC;
        Form1->CubeFile.SetSystemCalls(full);
        Save(Path("old.vx3"));
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].kind, MessageKind::Error);
        QCOMPARE(boxes[0].text, QString("Disque plein"));
        QCOMPARE(boxes[0].caption, Application->Title());
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].buttons, QStringList{"OK"});
        QCOMPARE(Bytes(Path("old.vx3")), old);
        // The real calls return before the second save, so that its error comes from the folder
        // standing where the file should go.
        Form1->CubeFile.SetSystemCalls(TSystemCalls::Real());
        boxes.clear();
        QDir(folder->path()).mkdir("dir.vx3");
        Save(Path("dir.vx3"));
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text, QString::fromUtf8("Accès au fichier refusé"));
    }

    // A load from the start dialog ends its run once the cube is shown; a failed one leaves
    // the dialog open.
    void loadingClosesTheStartDialogOnlyOnSuccess() {
        Save(Path("ok.vx3"));
        bool openAfterFailure = false;
        bool endedAfterSuccess = false;
        // ShowModal blocks until the dialog closes, so the loads have to run from a timer inside
        // its event loop. The timer does nothing until the modal run has begun, then stops itself
        // so that the loads are made once.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            if (!Form2->InModalRun())
                return;
            poll->stop();
            Load(Path("missing.vx3"));
            openAfterFailure = Form2->InModalRun();
            Load(Path("ok.vx3"));
            endedAfterSuccess = true;
        });
        poll->start(5);
        // Returns only when the run ends, and here it is the successful load that ends it.
        Form2->ShowModal();
        QVERIFY(openAfterFailure);
        QVERIFY(endedAfterSuccess);
        QVERIFY(!Form2->isVisible());
    }

private:
    QString Path(const QString& name) const { return folder->filePath(name); }

    // Gives the cube mixed colours and a turned view, so that a load which restored only one of
    // them would be noticed. In a move the low byte is the layer and the high byte the direction:
    // 0xFF04 turns layer 4 the opposite way to 0x0104.
    static void Scramble() {
        for (TMove m : {0x0101, 0xFF04, 0x0107, 0x0105, 0xFF09, 0x0103})
            Form1->DoMove({}, {}, m);
        RotateViewX(-17);
        RotateViewY(33);
        Form1->PaintCube(); // as the game does after every change
    }

    // Collects the colours of the cubies in walking order, so that two cubes can be compared by
    // their stickers alone, whatever their angles or hit rectangles.
    static QList<TArray<TColor, 1, 6>> Colors(const TCubeArray& cube) {
        QList<TArray<TColor, 1, 6>> colours;
        ForEachCubie(cube, [&](const TCubie& c, int, int, int) { colours.append(c.Colors); });
        return colours;
    }

    // The answer stands in for the file dialog, so SaveCube runs without a user. Errors show up in
    // boxes, not as a result.
    void Save(const QString& path) {
        Form1->SaveDialog1.SetAnswerForTests([path] { return path.toStdString(); });
        Form1->SaveCube();
    }

    bool Load(const QString& path) {
        Form1->OpenDialog1.SetAnswerForTests([path] { return path.toStdString(); });
        return Form1->LoadCube();
    }

    // Loads a file that must be refused, with exactly one error box and no change to the cube, the
    // box or the difficulty. boxes is emptied first so that earlier messages do not count. Only
    // the start of the text is compared, as more may follow the message.
    void ExpectRefusedLoad(const QString& path, const QString& message) {
        const TCubeArray cube = GameState.Cube;
        const TCubie box = GameState.CubeBox;
        const Byte difficulty = GameState.Difficulty;
        boxes.clear();
        QVERIFY(!Load(path));
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].kind, MessageKind::Error);
        QVERIFY2(boxes[0].text.startsWith(message), qPrintable(boxes[0].text));
        QCOMPARE(GameState.Cube, cube);
        QCOMPARE(GameState.CubeBox, box);
        QCOMPARE(GameState.Difficulty, difficulty);
    }

    // Gives an empty array if the file cannot be opened.
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Returns void because QVERIFY leaves the function with a plain return.
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Replaced in init; destroying the old QTemporaryDir removes its folder and the files in it.
    std::unique_ptr<QTemporaryDir> folder;
    std::vector<ShownBox> boxes;
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(SaveLoadTest)
#include "SaveLoadTest.moc"
