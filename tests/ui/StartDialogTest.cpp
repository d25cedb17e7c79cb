// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "../reference/ReferenceCube.h"
#include "FormsFixture.h"

#include "model/Construction.h"
#include "model/CubeWalk.h"
#include "model/LayerTables.h"
#include "model/Random.h"
#include "model/Solved.h"
#include "model/Turns.h"
#include "platform/ClickableImage.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/texts/ShownTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

// Checks the start dialog: its controls, its focus and keys, what each button does, and the state
// it leaves behind when it closes. ShowModal blocks, so a test first hands WhenModal the actions
// to run inside the dialog, then calls ShowModal, and checks the results mostly after it returns.
// By default WhenModal also closes the dialog after the actions; with false as its last argument
// the action must end the run itself. New cubes are compared with a separate reference cube given
// the same turns, which depend on GameState.RandSeed and the difficulty.
class StartDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { CreateGameRecordingBoxes(boxes); }
    void cleanup() { DestroyGameRecordingBoxes(boxes); }

    void controlsInCreationOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        // Captions are compared exactly, trailing spaces and spelling included.
        QTest::newRow("Image1") << "Image1" << QRect(0, 121, 129, 155) << "";
        QTest::newRow("Label1") << "Label1" << QRect(3, 135, 125, 16) << "*  VOLTRIX * VER 1.000";
        QTest::newRow("Button1") << "Button1" << QRect(0, 0, 128, 24) << "Nouveau CUBE  ";
        QTest::newRow("Button2") << "Button2" << QRect(0, 27, 128, 26) << "Charger un cube   ";
        QTest::newRow("Button3") << "Button3" << QRect(1, 57, 127, 23) << "Configuration";
        QTest::newRow("Button4") << "Button4" << QRect(2, 85, 124, 23) << "Quiter";
    }
    void controlsInCreationOrder() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        auto* control = Form2->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), caption);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), caption);
            // No button is the dialog's default one, so Enter is left to the button that has the
            // focus.
            QVERIFY(!button->isDefault());
        }
    }

    // Stacked in creation order: later controls lie above earlier ones.
    void controlsStackInCreationOrder() {
        // The order matters where controls overlap: Label1 covers y 135 to 150, inside Image1's
        // 121 to 275, and would be hidden if the picture lay above it.
        const QWidgetList order = {Form2->Image1,  Form2->Label1,  Form2->Button1,
                                   Form2->Button2, Form2->Button3, Form2->Button4};
        QWidgetList stacked;
        // Qt keeps a widget's children in stacking order, with a raised widget moved to the end of
        // the list. Other children of the dialog are skipped.
        for (QObject* child : Form2->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && order.contains(w))
                stacked.append(w);
        QCOMPARE(stacked, order);
    }

    void pictureAndBanner() {
        QCOMPARE(Form2->Image1->Picture(), Form1->Picture());
        QVERIFY(Form2->Image1->Picture().cacheKey() != Form1->Picture().cacheKey()); // a copy
        QCOMPARE(Form2->Label1->font().pixelSize(), 13);
        QVERIFY(Form2->Label1->font().bold());
        QCOMPARE(Form2->Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
        // Without a background of its own, the label lets the picture show through around the
        // text.
        QVERIFY(!Form2->Label1->autoFillBackground());
        QCOMPARE(Form2->windowTitle(), QString("VOLTRIX"));
    }

    void opensWithTheFocusOnTheFirstButtonAndEscDoesNothing() {
        QWidget* focused = nullptr;
        bool stillOpen = false;
        WhenModal(Form2, [&] {
            focused = QApplication::focusWidget();
            QTest::keyClick(Form2, Qt::Key_Escape);
            // Lets a close that was only queued by the key take effect before the dialog's state
            // is read.
            QCoreApplication::processEvents();
            stillOpen = Form2->InModalRun();
        });
        Form2->ShowModal();
        QCOMPARE(focused, static_cast<QWidget*>(Form2->Button1));
        QVERIFY(stillOpen);
    }

    void enterPressesTheFocusedButton() {
        WhenModal(Form2, [&] {
            // The focus starts on Button1, so it has to be moved for Enter to open the options and
            // not start a new cube.
            Form2->Button3->setFocus();
            QTest::keyClick(Form2, Qt::Key_Return);
            QTRY_VERIFY(Form3->isVisible());
        });
        Form2->ShowModal();
        QVERIFY(Form3->isVisible());
    }

    // From program start at difficulty 25: the layers of the fixed generator, all in direction 1.
    void newCubesFollowTheGenerator() {
        // Random(11) + 1 from seed 0, fifty times, worked out by hand from the generator.
        constexpr int firstLayers[25] = {1,  1, 10, 3,  4, 8, 4, 2, 5,  5, 1, 6, 1,
                                         10, 1, 4,  11, 5, 9, 4, 8, 10, 8, 4, 2};
        // The second new cube goes on from the seed the first one left; the generator is not
        // started again.
        constexpr int secondLayers[25] = {4,  6, 3, 10, 4, 6, 2, 10, 4, 9, 11, 6, 10,
                                          10, 1, 2, 2,  6, 1, 7, 1,  9, 8, 9,  8};
        reference::Cube expected;
        GameState.RandSeed = 0;

        // A colour from no real cube and a turned view: both must be gone after the new cube,
        // which shows that it is built afresh and not scrambled on top of the old one.
        GameState.Cube[1][1][1].Colors[1] = 0x123456; // a game in play
        RotateAway();
        Pauses.clear();
        PressNewCube();
        for (int layer : firstLayers)
            expected.Turn(layer, 1);
        ExpectColors(expected);
        // The seed after exactly 25 draws; one draw more or fewer would leave another value.
        QCOMPARE(GameState.RandSeed, std::uint32_t{0x29a1d909});
        // One pause before the scramble and one after each of its 25 turns, 50 ms each.
        QCOMPARE(Pauses, std::vector<int>(26, 50));
        QCOMPARE(GameState.CubeBox.Angles, (TArray<Extended, 1, 3>{{45, 45, 0}})); // the view reset
        PressNewCube();
        // Back to the solved cube, since each new cube is scrambled from there.
        expected = reference::Cube();
        for (int layer : secondLayers)
            expected.Turn(layer, 1);
        ExpectColors(expected);
    }

    // The first new cube of a run, sticker by sticker (numbers 1..54), written out once.
    void theFirstNewCubeIsAlwaysTheSame() {
        constexpr TColor Aqua = 0xFFFF00, Cream = 0xF0FBFF, Red = 0x0000FF, Fuchsia = 0xFF00FF,
                         Yellow = 0x00FFFF, Blue = 0xFF0000;
        // Indexed by sticker number less one: sticker 1 is expected[0] and sticker 54 is
        // expected[53]. Faces with number 0 carry no sticker and are passed over in the loop
        // below.
        const TColor expected[54] = {
            Fuchsia, Red,     Aqua,    Fuchsia, Cream, Yellow, Fuchsia, Cream,   Fuchsia,
            Red,     Blue,    Aqua,    Blue,    Blue,  Yellow, Cream,   Blue,    Red,
            Red,     Cream,   Fuchsia, Yellow,  Blue,  Red,    Yellow,  Cream,   Cream,
            Aqua,    Fuchsia, Yellow,  Yellow,  Cream, Red,    Red,     Blue,    Cream,
            Fuchsia, Aqua,    Yellow,  Fuchsia, Aqua,  Blue,   Cream,   Fuchsia, Aqua,
            Red,     Aqua,    Blue,    Yellow,  Aqua,  Yellow, Aqua,    Red,     Blue,
        };
        PressNewCube();
        for (int z = 1; z <= 3; ++z)
            for (int y = 1; y <= 3; ++y)
                for (int x = 1; x <= 3; ++x)
                    for (int f = 1; f <= 6; ++f)
                        if (const int n = GameState.Cube[z][y][x].Facelet[f]; n != 0)
                            QVERIFY2(GameState.Cube[z][y][x].Colors[f] == expected[n - 1],
                                     qPrintable(QString("sticker %1").arg(n)));
    }

    void difficultyZeroGivesTheSolvedCube() {
        Form3->ScrollBar1->setValue(0);
        // Unsolves the cube first, so that IsSolved can only hold if the button made a new one.
        Form1->DoMove({}, {}, 0x0104);
        PressNewCube();
        QVERIFY(IsSolved());
        // No turns are wanted, so no number is drawn and the seed stays at its starting value.
        QCOMPARE(GameState.RandSeed, 0u);
    }

    // Closing the dialog repaints the cube it covered, whether or not the platform has made
    // the main window active again by then.
    void closingTheDialogRepaintsTheCube() {
        Form1->PaintCube();
        // An empty rectangle serves as a marker: the test sees the repaint by its being filled in
        // again.
        GameState.Cube[2][2][3].FaceRects[4] = TRect{}; // a paint rewrites every rectangle
        WhenModal(Form2, [] {});
        Form2->ShowModal();
        // Waits with the event loop running, as the repaint may come only after ShowModal has
        // returned.
        QTRY_VERIFY(GameState.Cube[2][2][3].FaceRects[4] != TRect{});
    }

    void theOptionsDialogIsUsableFromTheStartDialog() {
        bool enabled = false;
        WhenModal(Form2, [&] {
            QTest::mouseClick(Form2->Button3, Qt::LeftButton);
            // Read while the start dialog is still in its modal run, since the run's end could
            // change what is enabled.
            enabled = Form3->isVisible() && Form3->isEnabled();
        });
        Form2->ShowModal();
        QVERIFY(enabled);
    }

    void anOptionsDialogAlreadyOpenStaysDisabledUntilTheStartDialogCloses() {
        // Shown before the modal run, unlike in the test above, so the run disables it, and the
        // click on Button3 must not enable it again.
        Form3->ShowModeless();
        bool disabled = false;
        WhenModal(Form2, [&] {
            QTest::mouseClick(Form2->Button3, Qt::LeftButton);
            disabled = !Form3->isEnabled();
        });
        Form2->ShowModal();
        QVERIFY(disabled);
        QVERIFY(Form3->isEnabled());
    }

    void theCloseBoxLeavesTheCube() {
        // A turned cube, so that a reset to the solved one would be noticed.
        Form1->DoMove({}, {}, 0x0104);
        const TCubeArray cube = GameState.Cube;
        WhenModal(Form2, [] {});
        // 0 means closed without a choice; a new cube gives 1.
        QCOMPARE(Form2->ShowModal(), 0);
        QCOMPARE(GameState.Cube, cube);
    }

    void thePictureShowsTheAboutMessage() {
        // The point is relative to Image1 and lies below the banner: Label1 covers y 14 to 29 of
        // the picture, and the click is at 100.
        WhenModal(Form2,
                  [] { QTest::mouseClick(Form2->Image1, Qt::LeftButton, {}, QPoint(60, 100)); });
        Form2->ShowModal();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text, Lines(AboutText(QString::fromStdString(GameState.TitleText))));
        QCOMPARE(boxes[0].caption, QString::fromStdString(GameState.TitleText));
    }

    void quitEndsTheProgram() {
        WhenModal(
            Form2, [] { QTest::mouseClick(Form2->Button4, Qt::LeftButton); }, false);
        Form2->ShowModal();
        QVERIFY(Application->Terminated());
    }

private:
    // FirstDifference gives 0 when the game's cube and the reference agree.
    static void ExpectColors(const reference::Cube& expected) {
        QCOMPARE(reference::FirstDifference(expected, GameState.Cube), 0);
    }

    // The angles are held both by the box and by each cubie, so both are set, or the view would
    // not be of one piece.
    static void RotateAway() {
        GameState.CubeBox.Angles[1] = 100;
        ForEachCubie(GameState.Cube, [](TCubie& c, int, int, int) { c.Angles[1] = 100; });
    }

    // Runs the start dialog and clicks Button1, which ends the run with result 1. When it returns
    // the scramble is done, so callers can compare the cube at once.
    static void PressNewCube() {
        WhenModal(
            Form2, [] { QTest::mouseClick(Form2->Button1, Qt::LeftButton); }, false);
        QCOMPARE(Form2->ShowModal(), 1);
        QVERIFY(!Form2->isVisible());
    }

    // Filled with the message boxes shown during a test; init and cleanup hand it to the fixture.
    std::vector<ShownBox> boxes;
};

QTEST_MAIN(StartDialogTest)
#include "StartDialogTest.moc"
