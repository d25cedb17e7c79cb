// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "PlayFixture.h"

#include "platform/MenuItems.h"
#include "render/ViewRotation.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/texts/ShownTexts.h"

#include <QMenu>
#include <QWindow>
#include <QtTest>

// Checks the main form's popup menu: its items, the modes they switch, and the commands they run
// by shortcut or mouse. Every test starts from a new game whose message boxes are recorded in
// boxes, so a command that shows one can be checked by its caption and text. The mode tests write
// a whole state from a string, trigger one item and read the state back as a string of the same
// form. Tests that send keys or mouse events show the main window first, while those that only
// read or trigger actions do without it.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void init() { CreateGameRecordingBoxes(boxes); }
    void cleanup() { DestroyGameRecordingBoxes(boxes); }

    // Actions and table are compared by position, so a new menu item needs its row at the same
    // place here. The doubled and trailing spaces in the captions are part of what is compared.
    void itemsInOrder() {
        struct Item {
            const char* name;
            const char* caption; // nullptr: a separator
            QKeySequence shortcut;
        };
        const Item items[] = {{"Annuller1", "Annuller ", QKeySequence("Ctrl+Z")},
                              {"N1", nullptr, {}},
                              {"deplacercub1", "Déplacer ", {}},
                              {"pivoterall1", "Pivotement manuel", {}},
                              {"automatique", "Pivotement  automatique ", {}},
                              {"N2", nullptr, {}},
                              {"Fichier1", "Fichier ", QKeySequence("Ctrl+O")},
                              {"pourtest1", "Configuration", QKeySequence("Ctrl+G")},
                              {"Enregistrer1", "Enregistrer", QKeySequence("Ctrl+S")},
                              {"N3", nullptr, {}},
                              {"Aide1", "Aide", QKeySequence("F1")},
                              {"Apropos1", "A propos ", QKeySequence("Ctrl+F1")},
                              {"N4", nullptr, {}},
                              {"quiter1", "quiter", {}}};
        const QList<QAction*> actions = Form1->PopupMenu1->actions();
        // Checked before the loop, which indexes both lists up to 13.
        QCOMPARE(actions.size(), 14);
        QSet<QChar> letters;
        for (int i = 0; i < 14; ++i) {
            QAction* a = actions[i];
            QCOMPARE(a->objectName(), QString(items[i].name));
            QCOMPARE(a->isSeparator(), items[i].caption == nullptr);
            if (a->isSeparator())
                continue;
            QCOMPARE(Caption(a), QString::fromUtf8(items[i].caption));
            QCOMPARE(a->shortcut(), items[i].shortcut);
            QCOMPARE(a->isChecked(), false);
            QCOMPARE(a->isEnabled(), i != 0); // only undo starts disabled
            // One access letter each, assigned by the menu, all different.
            QCOMPARE(a->text().count('&'), 1);
            // Reads the character after the ampersand: "Fi&chier" would give c. The count above
            // ensures there is exactly one ampersand, so the search cannot fail. Lower case makes
            // "A" and "a" count as the same letter.
            const QChar letter = a->text().at(a->text().indexOf('&') + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
            letters.insert(letter);
        }
        // With no mode checked the form has its default cursor.
        QCOMPARE(Form1->FormCursor(), crDefault);
    }

    // The mode items as one state machine: M, R, A checks, E enabled, and the cursor.
    void modeTable_data() {
        // For example "1 0 0 1 -22" means move checked, manual and automatic unchecked, the manual
        // item enabled, and cursor -22.
        QTest::addColumn<QString>("before"); // "M R A E cursor", 1 = set
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("after");
        QTest::newRow("move on") << "0 0 0 1 0"
                                 << "deplacercub1"
                                 << "1 0 0 1 -22";
        QTest::newRow("move off") << "1 0 0 1 -22"
                                  << "deplacercub1"
                                  << "0 0 0 1 0";
        // Move and manual exclude each other: choosing one clears the other's check and brings its
        // own cursor, here -13 to -22.
        QTest::newRow("move over manual") << "0 1 0 1 -13"
                                          << "deplacercub1"
                                          << "1 0 0 1 -22";
        QTest::newRow("manual on") << "0 0 0 1 0"
                                   << "pivoterall1"
                                   << "0 1 0 1 -13";
        QTest::newRow("manual off") << "0 1 0 1 -13"
                                    << "pivoterall1"
                                    << "0 0 0 1 0";
        QTest::newRow("manual over move") << "1 0 0 1 -22"
                                          << "pivoterall1"
                                          << "0 1 0 1 -13";
        // While automatic is on the manual item is disabled, so triggering it must leave all five
        // fields as they were.
        QTest::newRow("manual disabled") << "0 0 1 0 0"
                                         << "pivoterall1"
                                         << "0 0 1 0 0";
        QTest::newRow("auto on") << "0 0 0 1 0"
                                 << "automatique"
                                 << "0 0 1 0 0";
        // Automatic clears the manual check and disables that item but does not touch the cursor,
        // which stays at -13.
        QTest::newRow("auto on over manual") << "0 1 0 1 -13"
                                             << "automatique"
                                             << "0 0 1 0 -13";
        // Automatic and move can be on together: only the A and E fields change, and the move
        // cursor stays.
        QTest::newRow("auto on with move") << "1 0 0 1 -22"
                                           << "automatique"
                                           << "1 0 1 0 -22";
        // Switching automatic off enables the manual item again but does not check it.
        QTest::newRow("auto off") << "0 0 1 0 0"
                                  << "automatique"
                                  << "0 0 0 1 0";
        QTest::newRow("auto off with move") << "1 0 1 0 -22"
                                            << "automatique"
                                            << "1 0 0 1 -22";
    }
    void modeTable() {
        QFETCH(QString, before);
        QFETCH(QString, item);
        QFETCH(QString, after);
        SetModes(before);
        // Found by object name because the rows are built before init has created this row's form,
        // so they cannot hold a pointer to its action.
        QAction* action = Form1->PopupMenu1->findChild<QAction*>(item);
        QVERIFY(action);
        action->trigger(); // as chosen from the menu: a disabled item does nothing
        QCOMPARE(Modes(), after);
        QVERIFY(!(Checked(Form1->deplacercub1) && Checked(Form1->pivoterall1)));
    }

    // Turns a layer, rotates the view, then undoes: the colours must go back to the start while
    // the angles stay as the view is now, not as it was at the turn.
    void undoIsOneLevelDeepAndKeepsTheView() {
        ShowMainWindow();
        const TCubeArray start = GameState.Cube;
        QTest::keyClick(Form1, Qt::Key_Z, Qt::ControlModifier); // nothing to undo yet
        QCOMPARE(GameState.Cube, start);

        Drag(StickerCentre(41), StickerCentre(53));
        QVERIFY(GameState.Cube != start);
        QVERIFY(Form1->Annuller1->isEnabled());
        RotateViewX(20);
        // A copy taken after the rotation, so it differs from the angles stored in start.
        const TArray<Extended, 1, 3> view = GameState.CubeBox.Angles;
        QTest::keyClick(Form1, Qt::Key_Z, Qt::ControlModifier);
        // The cube's indices run from 1 to 3 on each axis, which makes 27 cubies. Colours and
        // angles are compared apart, since undo restores only the first.
        for (int z = 1; z <= 3; ++z)
            for (int y = 1; y <= 3; ++y)
                for (int x = 1; x <= 3; ++x) {
                    QCOMPARE(GameState.Cube[z][y][x].Colors, start[z][y][x].Colors);
                    QCOMPARE(GameState.Cube[z][y][x].Angles, view);
                }
        QCOMPARE(GameState.CubeBox.Angles, view);
        QVERIFY(!Form1->Annuller1->isEnabled());

        // Calling DoMove directly turns the cube but leaves the undo item disabled, so the
        // shortcut below must have no effect.
        Form1->DoMove({}, {}, 0x0107);
        const TCubeArray turned = GameState.Cube;
        QTest::keyClick(Form1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(GameState.Cube, turned); // disabled again: one level only
    }

    // Runs through the shortcuts in one game, so boxes grows from one entry to two and each new
    // box is read at the next index.
    void shortcutsRunTheirCommands() {
        ShowMainWindow();
        QTest::keyClick(Form1, Qt::Key_F1);
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].caption, QString("Aide"));
        QTest::keyClick(Form1, Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(boxes.size(), std::size_t{2});
        // AboutText separates its lines with character 13, while a recorded box holds newlines;
        // Lines brings the expected text to the box's form.
        QCOMPARE(boxes[1].text, Lines(AboutText(QString::fromStdString(GameState.TitleText))));
        QTest::keyClick(Form1, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Form3->isVisible());
        // The options must open modeless here, leaving the main window usable.
        QVERIFY(!Form3->InModalRun());
        Form3->hide();
        // A shortcut works only in the active window, so the main form must be active again before
        // Ctrl+O is sent.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        bool modal = false;
        // Registered before the key, because the key click itself does not return until the
        // dialog's modal run is over.
        WhenModal(Form2, [&] { modal = true; });
        QTest::keyClick(Form1, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(modal);
    }

    // A right click on the cube opens the menu at the mouse once the button is up.
    void rightClickOpensTheMenu() {
        ShowMainWindow();
        const QPoint at = StickerCentre(44);
        QTest::mousePress(Form1->windowHandle(), Qt::RightButton, {}, at);
        // The press alone must not open the menu, as it may be the start of a drag.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QTest::mouseRelease(Form1->windowHandle(), Qt::RightButton, {}, at);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(Form1->PopupMenu1));
        // The menu's geometry is in screen coordinates, so the click point is mapped from the form
        // first.
        QVERIFY(Form1->PopupMenu1->geometry().contains(Form1->mapToGlobal(at)));
        Form1->PopupMenu1->close();
    }

    // Every button turns a layer by a drag; the right one then opens the menu where it was
    // released, and that release chooses nothing in it.
    void dragsTurnWithEveryButton_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }
    void dragsTurnWithEveryButton() {
        QFETCH(int, button);
        ShowMainWindow();
        QWindow* window = Form1->windowHandle();
        const QPoint from = StickerCentre(41), to = StickerCentre(53);
        QTest::mousePress(window, Qt::MouseButton(button), {}, from);
        // The mouse passes through the midpoint, so the drag arrives as movement with the button
        // held and not as one jump.
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::MouseButton(button), {}, to);
        // The same path must give the same move whichever button is held.
        QCOMPARE(GameState.LastMove, TMove{0xFF04});
        QVERIFY(Form1->Annuller1->isEnabled());
        const bool right = button == Qt::RightButton;
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     right ? static_cast<QWidget*>(Form1->PopupMenu1) : nullptr);
        if (right) {
            // At the release point, or moved left of it near the screen's edge.
            QVERIFY(Form1->PopupMenu1->geometry().contains(Form1->mapToGlobal(to)));
            Form1->PopupMenu1->close();
        }
        // An item chosen by the release would have left one of these modes checked.
        for (QAction* mode : {Form1->automatique, Form1->pivoterall1, Form1->deplacercub1})
            QVERIFY(!mode->isChecked());
    }

    void quitEndsTheProgram() {
        Form1->quiter1->trigger();
        QVERIFY(Application->Terminated());
    }

private:
    // Takes the five fields in the order M, R, A, E, cursor. They are indexed without a check, so
    // a row must hold all five, separated by single spaces.
    static void SetModes(const QString& modes) {
        const QStringList v = modes.split(' ');
        SetChecked(Form1->deplacercub1, v[0] == "1");
        SetChecked(Form1->pivoterall1, v[1] == "1");
        SetChecked(Form1->automatique, v[2] == "1");
        Form1->pivoterall1->setEnabled(v[3] == "1");
        Form1->SetFormCursor(v[4].toInt());
    }
    // The inverse of SetModes. Order and spacing must match it exactly, since modeTable compares
    // the strings as a whole.
    static QString Modes() {
        return QString("%1 %2 %3 %4 %5")
            .arg(int(Checked(Form1->deplacercub1)))
            .arg(int(Checked(Form1->pivoterall1)))
            .arg(int(Checked(Form1->automatique)))
            .arg(int(Form1->pivoterall1->isEnabled()))
            .arg(Form1->FormCursor());
    }

    // Handed to the fixture by init and again by cleanup; entries are in the order the boxes were
    // shown.
    std::vector<ShownBox> boxes;
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
