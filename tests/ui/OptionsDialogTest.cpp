// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "FormsFixture.h"

#include "model/Turns.h"
#include "platform/Controls.h"
#include "render/ViewRotation.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

namespace {

// A wheel notch over the widget's middle; up is positive.
void Wheel(QWidget* widget, int delta) {
    // The middle is taken in the widget's own coordinates; the event also needs the same point in
    // screen coordinates, hence the mapping on the next line.
    const QPointF at = QRectF(widget->rect()).center();
    // The pixel delta stays null and the angle delta carries the movement, vertically. Qt counts
    // 120 as one notch of an ordinary wheel, so 120 is a notch up and -120 a notch down.
    QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivery is synchronous: the widget has handled the event before this returns, so the event
    // can live on the stack and callers can check the result at once.
    QApplication::sendEvent(widget, &e);
}

} // namespace

// Checks the options dialog together with the main window. The tests move a control of Form3 and
// then read the global GameState, so they cover the whole path from control to handler to cube. Qt
// Test runs init and cleanup around each test function and each data row, so a row starts from the
// default slider position 15 and difficulty 25, whatever the row before it did.
class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { CreateGame(); }
    void cleanup() { DestroyGame(); }

    void controlsLieAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        // The captions hold accented letters in UTF-8, which is why they go through fromUtf8. For
        // a slider, a shape or the page control the caption column is empty and is not compared.
        auto row = [](const char* name, const char* parent, QRect r, const char* caption,
                      bool enabled) {
            QTest::newRow(name) << QString(name) << QString(parent) << r
                                << QString::fromUtf8(caption) << enabled;
        };
        row("Button1", "Form3", {47, 149, 75, 25}, "VALIDER", true);
        row("PageControl2", "Form3", {0, 0, 180, 145}, "", true);
        row("Label2", "TabSheet3", {16, -1, 139, 13}, "--        Taille               +", true);
        row("TrackBar1", "TabSheet3", {8, 10, 150, 26}, "", true);
        row("Label3", "TabSheet3", {58, 38, 51, 13}, "Couleure", false);
        row("Shape1", "TabSheet3", {5, 54, 25, 25}, "", false);
        row("Shape2", "TabSheet3", {32, 54, 25, 25}, "", false);
        row("Shape5", "TabSheet3", {59, 54, 25, 25}, "", false);
        row("Shape4", "TabSheet3", {86, 54, 25, 25}, "", false);
        row("Shape6", "TabSheet3", {114, 54, 25, 25}, "", false);
        row("Shape3", "TabSheet3", {144, 54, 25, 25}, "", false);
        row("CheckBox2", "TabSheet3", {7, 93, 137, 17}, "Activez l'animation", true);
        row("Label1", "TabSheet4", {11, 0, 148, 16}, "le niveau de difficulté", true);
        row("Label4", "TabSheet4", {0, 11, 10, 29}, "-", true);
        row("Label5", "TabSheet4", {157, 13, 13, 24}, "+", true);
        row("ScrollBar1", "TabSheet4", {14, 20, 137, 17}, "", true);
        row("CheckBox1", "TabSheet4", {14, 49, 160, 17}, "Chronométrer la partie", false);
    }
    void controlsLieAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        // The search by object name goes down through the tab pages, so it would find a control on
        // the wrong page too. The parent's name is therefore compared separately, and the geometry
        // is relative to that parent.
        auto* control = Form3->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isEnabled(), enabled);
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), caption);
        // Check boxes are abstract buttons as well, so this branch covers both the push button and
        // the two check boxes.
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), caption);
    }

    void dialogAsDesigned() {
        QCOMPARE(Form3->windowTitle(), QString("Option"));
        QCOMPARE(Form3->PageControl2->currentWidget(), Form3->TabSheet3);
        QCOMPARE(Form3->PageControl2->tabText(0), QString("Apparence"));
        QCOMPARE(Form3->PageControl2->tabText(1), QString::fromUtf8("Difficulté"));
        QCOMPARE(Form3->TrackBar1->value(), 15);
        QCOMPARE(Form3->TrackBar1->pageStep(), 2);
        QCOMPARE(Form3->ScrollBar1->value(), 25);
        QVERIFY(Form3->CheckBox2->isChecked());
        QVERIFY(!Form3->CheckBox1->isChecked());
        // A TColor keeps red in its low byte and blue in its third, so 0x0000FF is pure red and
        // 0xFF0000 pure blue, the reverse of the usual web notation.
        QCOMPARE(Form3->Shape1->Fill(), TColor{0xFFFF00});
        QCOMPARE(Form3->Shape5->Fill(), TColor{0x0000FF});
        QCOMPARE(Form3->Shape3->Fill(), TColor{0xFF0000});
        QCOMPARE(Form3->Label2->font().pixelSize(), 11);
        QVERIFY(Form3->Label2->font().bold());
        QCOMPARE(Form3->Label2->palette().color(QPalette::WindowText), Navy);
        QCOMPARE(Form3->Label4->font().pixelSize(), 24);
        // Creating the dialog ran no handler.
        QCOMPARE(GameState.CubieSize, Byte{23});
        // Both numbers agree with the controls' starting values: slider position 15 stands for
        // size 15 + 8 = 23, and the bar stands at 25. The dialog and the state must start out in
        // step, because no change signal brings them together.
        QCOMPARE(GameState.Difficulty, Byte{25});
    }

    void sliderSetsTheSize_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("gap");
        // In these rows the size is the position plus 8, and the gap is a fifth of the size,
        // rounded down. Position 6 gives size 14 and gap 2, position 7 gives 15 and 3. The
        // neighbouring pairs 1 and 2, 6 and 7, 16 and 17 sit on either side of a step in the gap.
        for (auto [p, s, g] : {std::tuple{0, 8, 1},
                               {1, 9, 1},
                               {2, 10, 2},
                               {6, 14, 2},
                               {7, 15, 3},
                               {15, 23, 4},
                               {16, 24, 4},
                               {17, 25, 5},
                               {20, 28, 5},
                               {21, 28, 5}, // beyond the ends: the ends
                               {-1, 8, 1}})
            QTest::addRow("%d", p) << p << s << g;
    }
    void sliderSetsTheSize() {
        QFETCH(int, position);
        QFETCH(int, size);
        QFETCH(int, gap);
        // A slider reports a value only when it changes, and a new dialog already stands at 15.
        // The row for 15 therefore goes to 14 first; without that its handler would not run and
        // the row would test nothing.
        Form3->TrackBar1->setValue(position == 15 ? 14 : 15);
        Form3->TrackBar1->setValue(position);
        QCOMPARE(int(GameState.CubieSize), size);
        QCOMPARE(int(GameState.CubieGap), gap);
        QCOMPARE(GameState.CubeBox.Vertices[7].X, Extended(size));
        // The outermost cubie lies two steps of size + 2 * gap from the middle, plus its own size.
        // At position 15 that is 2 * (23 + 8) + 23 = 85, at position 0 it is 2 * (8 + 2) + 8 = 28.
        QCOMPARE(GameState.Cube[3][3][3].Vertices[7].X, Extended(2 * (size + 2 * gap) + size));
    }

    // The puzzle and the view survive any number of size changes; only geometry changes.
    void aScrambledCubeKeepsItsColorsAndView() {
        // In a move the low byte is the layer and the high byte, 01 or FF, the direction: 0xFF04
        // turns layer 4.
        for (TMove m : {0x0101, 0xFF04, 0x0107, 0x0105, 0xFF09})
            Form1->DoMove({}, {}, m);
        RotateViewX(-30);
        RotateViewY(100);
        // The copy is taken after both the turns and the view rotation, so it holds the scrambled
        // colours and the rotated angles that must survive.
        const TCubeArray before = GameState.Cube;
        // Position 0 is reached from 20 and again from 7, so it is tried after both a large and a
        // smaller change of size.
        for (int position : {20, 0, 7, 0}) {
            Form3->TrackBar1->setValue(position);
            for (int z = 1; z <= 3; ++z)
                for (int y = 1; y <= 3; ++y)
                    for (int x = 1; x <= 3; ++x) {
                        QCOMPARE(GameState.Cube[z][y][x].Colors, before[z][y][x].Colors);
                        QCOMPARE(GameState.Cube[z][y][x].Angles, before[z][y][x].Angles);
                    }
            // The cubies carry the same view angles as the surrounding box, so one cubie of the
            // copy is enough to check the box.
            QCOMPARE(GameState.CubeBox.Angles, before[1][1][1].Angles);
        }
        QCOMPARE(GameState.Cube[1][1][1].Vertices[1].X, Extended(-24));
        const TCubeArray once = GameState.Cube;
        // The handler is called directly, since setting the slider to its present value would emit
        // nothing. Equal cubes show that applying a size again does not add to the geometry.
        Form3->TrackBar1Change(); // the slider may report one position twice
        QCOMPARE(GameState.Cube, once);
    }

    void scrollBarSetsTheDifficulty() {
        Form3->ScrollBar1->setValue(0);
        QCOMPARE(GameState.Difficulty, Byte{0});
        Form3->ScrollBar1->setValue(100);
        QCOMPARE(GameState.Difficulty, Byte{100});
        // The bar stops at its maximum of 100, where it already stands, so the difficulty must
        // stay as it was.
        Form3->ScrollBar1->setValue(150);
        QCOMPARE(GameState.Difficulty, Byte{100});
    }

    // Left toward "-", Right toward "+"; the wheel and the arrow buttons as a scroll bar's.
    void difficultyBarKeysAndWheel() {
        Form3->ShowModeless();
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QScrollBar* bar = Form3->ScrollBar1;
        bar->setFocus();
        // The steps build on one another: each expected value follows from the one before,
        // starting at 25. Left at 0 and Right at 100 show that the ends hold. The bar is 137
        // pixels wide, so the clicks at x = 3 and x = 133 land on its two arrow buttons.
        const struct {
            std::function<void()> act;
            int expected;
        } steps[] = {
            {[bar] { QTest::keyClick(bar, Qt::Key_Left); }, 24},
            {[bar] { QTest::keyClick(bar, Qt::Key_Right); }, 25},
            {[bar] { QTest::keyClick(bar, Qt::Key_Right); }, 26},
            {[bar] { QTest::keyClick(bar, Qt::Key_Home); }, 0},
            {[bar] { QTest::keyClick(bar, Qt::Key_Left); }, 0},
            {[bar] { QTest::keyClick(bar, Qt::Key_End); }, 100},
            {[bar] { QTest::keyClick(bar, Qt::Key_Right); }, 100},
            {[bar] { Wheel(bar, 120); }, 99}, // a notch up: toward "-", one page step
            {[bar] { Wheel(bar, -120); }, 100},
            {[bar] { QTest::keyClick(bar, Qt::Key_Left); }, 99},
            {[bar] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 8)); }, 98},
            {[bar] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(133, 8)); }, 99},
        };
        for (const auto& step : steps) {
            step.act();
            QCOMPARE(bar->value(), step.expected);
            // The state is compared after each step, not just at the end, so a way of moving the
            // bar that bypassed the handler would be noticed.
            QCOMPARE(int(GameState.Difficulty), step.expected);
        }
    }

    void validerAndTheCloseBoxHideTheDialogKeepingChanges() {
        Form3->ShowModeless();
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form3->InModalRun());
        Form3->ScrollBar1->setValue(40);
        QTest::mouseClick(Form3->Button1, Qt::LeftButton);
        QVERIFY(!Form3->isVisible());
        // The bar stored 40 when it moved, before the button was pressed; hiding the dialog must
        // not take that back.
        QCOMPARE(GameState.Difficulty, Byte{40});
        // The same dialog object is shown again and closed by the second route. It has to outlive
        // close(), because the next check still reads it.
        Form3->ShowModeless();
        Form3->close();
        QVERIFY(!Form3->isVisible());
    }

    void disabledControlsReactToNothing() {
        Form3->ShowModeless();
        // The disabled check box is on the second page and the shapes are on the first, so the
        // right page is brought to the front before each click.
        Form3->PageControl2->setCurrentWidget(Form3->TabSheet4);
        QTest::mouseClick(Form3->CheckBox1, Qt::LeftButton);
        QVERIFY(!Form3->CheckBox1->isChecked());
        Form3->PageControl2->setCurrentWidget(Form3->TabSheet3);
        const TCubeArray before = GameState.Cube;
        QTest::mouseClick(Form3->Shape2, Qt::LeftButton);
        QTest::mouseClick(Form3->Label3, Qt::LeftButton);
        QCOMPARE(GameState.Cube, before);
    }

    // Checked, a turn paints its layer tilted and pauses 100 ms on it; unchecked, neither.
    void animationSettingIsTheCheckBox() {
        QVERIFY(Form3->CheckBox2->isChecked());
        const TCubeArray before = GameState.Cube;
        std::vector<TCubeArray> duringPauses;
        // The tilted layer exists in GameState only while the turn pauses, so the replacement
        // pause copies the cube then instead of waiting. It refers to a local vector and must not
        // be called once this test has returned.
        Form1->SetPauseForTests([&](int milliseconds) {
            Pauses.push_back(milliseconds);
            duringPauses.push_back(GameState.Cube);
        });
        Form1->AnimateMove(0xFF04);
        QCOMPARE(Pauses, std::vector<int>{100});
        QCOMPARE(duringPauses.size(), std::size_t{1});
        int tilted = 0;
        for (int z = 1; z <= 3; ++z)
            for (int y = 1; y <= 3; ++y)
                for (int x = 1; x <= 3; ++x)
                    tilted += !(duringPauses[0][z][y][x] == before[z][y][x]);
        QCOMPARE(tilted, 8); // the ring of the turned layer (its centre stays), and only it
        // AnimateMove only shows the turn: afterwards the cube is back as it was, and carrying out
        // the move is left to other code.
        QCOMPARE(GameState.Cube, before);

        Form3->ShowModeless();
        QTest::mouseClick(Form3->CheckBox2, Qt::LeftButton);
        QVERIFY(!Form3->CheckBox2->isChecked());
        // The 100 from the animated turn is still in the list; without clearing it the emptiness
        // check below would fail.
        Pauses.clear();
        Form1->AnimateMove(0xFF04);
        QVERIFY(Pauses.empty());
        QCOMPARE(GameState.Cube, before);
    }
};

// The macro supplies main and a QApplication. The .moc file is included after it because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
