// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The game without a mouse: the dialogs with Tab, Enter, space and their close box, the popup
// menu from the keyboard, the focus back on the cube; and a name for everything.
#include "PlayFixture.h"

#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QAccessible>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

// Works the three forms by simulated keys and checks what then has the focus, is shown or has
// changed, and that each named control has an accessible name. Qt Test calls init before and
// cleanup after each test and each data row, so no case inherits the forms of another. In the
// dialog tests the keys are sent from a callback given to WhenModal before ShowModal is called,
// because ShowModal holds the test until the dialog's run ends; results needed later are carried
// out in captured variables.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { CreateGame(); }
    void cleanup() { DestroyGame(); }

    // The focus is noted before each Tab, so the first entry is the button focused as the dialog
    // opens, and where the fourth Tab leads is not checked.
    void tabRunsThroughTheStartDialogsButtons() {
        QList<QWidget*> focused;
        WhenModal(Form2, [&] {
            for (int i = 0; i < 4; ++i) {
                focused.append(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        });
        Form2->ShowModal();
        QCOMPARE(focused,
                 (QList<QWidget*>{Form2->Button1, Form2->Button2, Form2->Button3, Form2->Button4}));
    }

    void spaceAndEnterPressTheFocusedButton() {
        WhenModal(Form2, [] {
            Form2->Button3->setFocus();
            QTest::keyClick(Form2->Button3, Qt::Key_Space);
        });
        Form2->ShowModal();
        QVERIFY(Form3->isVisible());
        // In the options dialog, Enter on "VALIDER" closes it.
        Form3->activateWindow();
        // Waits for the activation, which the window system reports later; before it the focus set
        // below might not take effect.
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        Form3->Button1->setFocus();
        QTest::keyClick(Form3, Qt::Key_Return);
        QTRY_VERIFY(!Form3->isVisible());
    }

    // Enter acts as the key goes down, not a moment later.
    void enterOnAButtonActsAtOnce() {
        bool shownAtOnce = false;
        WhenModal(Form2, [&] {
            Form2->Button3->setFocus();
            QTest::keyClick(Form2, Qt::Key_Return);
            // Must be read inside the callback: after ShowModal returns, a button that acted late
            // would look the same.
            shownAtOnce = Form3->isVisible();
        });
        Form2->ShowModal();
        QVERIFY(shownAtOnce);
    }

    // The two key checks build on each other, as the slider is not reset between them. The first
    // reads the game's cubie size, the second the slider's own position, so 22 and 16 are not on
    // one scale.
    void theSliderMovesWithTheArrowKeys() {
        Form3->ShowModeless();
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        Form3->TrackBar1->setFocus();
        QTest::keyClick(Form3->TrackBar1, Qt::Key_Left);
        QCOMPARE(int(GameState.CubieSize), 22);
        QTest::keyClick(Form3->TrackBar1, Qt::Key_PageUp);
        QCOMPARE(Form3->TrackBar1->value(), 16);
        // A QScrollBar takes no focus by default, so Tab reaches this one only if its policy was
        // set.
        QVERIFY(Form3->ScrollBar1->focusPolicy() & Qt::TabFocus);
    }

    void theMenuOpensFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void theMenuOpensFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ShowMainWindow();
        QTest::keyClick(Form1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(Form1->PopupMenu1));
        // Overlap is enough here: a key gives no mouse position to compare the menu with.
        QVERIFY(Form1->PopupMenu1->geometry().intersects(Form1->geometry()));
        Form1->PopupMenu1->close();
    }

    void theFocusComesBackToTheCube() {
        ShowMainWindow();
        WhenModal(Form2, [] {});
        Form2->ShowModal();
        QTRY_VERIFY(Form1->isActiveWindow());
        Form3->ShowModeless();
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        Form3->close();
        QTRY_VERIFY(Form1->isActiveWindow());
    }

    void everythingHasAName() {
        for (QWidget* form : QList<QWidget*>{Form1, Form2, Form3}) {
            QVERIFY(!Name(form).isEmpty());
            // Children without an object name, or with one starting with "qt_", are Qt's own inner
            // parts and need no name.
            for (QWidget* w : form->findChildren<QWidget*>())
                if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                    QVERIFY2(!Name(w).isEmpty(), qPrintable(w->objectName()));
        }
        QVERIFY(!Form1->accessibleDescription().isEmpty());
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Form1->PopupMenu1);
        QVERIFY(menu && !menu->text(QAccessible::Name).isEmpty());
        int named = 0;
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->role() != QAccessible::Separator) {
                QVERIFY(!menu->child(i)->text(QAccessible::Name).isEmpty());
                ++named;
            }
        // The count keeps an empty menu from passing the loop.
        QCOMPARE(named, 10);
    }

private:
    // A widget without an accessible interface gives an empty string, so it fails the same checks
    // as one without a name.
    static QString Name(QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString();
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
