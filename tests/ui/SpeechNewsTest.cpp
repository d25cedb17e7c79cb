// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// What a screen reader hears of the game's actions, as the line the main window last sent: a
// game start says how it began and the instructions, once; a save and a load name the file;
// the keys come back to the window the player can act in after a cancelled file dialog. And
// the sides' colours agree with "face".
#include "KeyFixture.h"

#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/texts/SpokenTexts.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Instructions = QString::fromUtf8("I redit ces consignes");

} // namespace

class SpeechNewsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGame();
        ShowMainWindow();
    }
    void cleanup() { DestroyGame(); }

    void sidesAreNamedInTheFeminine_data() {
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QString>("name");
        const std::pair<TColor, const char*> rows[] = {
            {0x0000FF, "rouge"},   {0x00FF00, "verte"},    {0xFF0000, "bleue"},
            {0x00FFFF, "jaune"},   {0xFFFF00, "cyan"},     {0xFF00FF, "magenta"},
            {0xFFFFFF, "blanche"}, {0x000000, "noire"},    {0x808080, "grise"},
            {0x0080FF, "orange"},  {0x800080, "violette"}, {0x004080, "marron"},
            {0xCBC0FF, "rose"}};
        for (const auto& [colour, name] : rows)
            QTest::newRow(name) << uint(colour) << QString::fromUtf8(name);
    }
    void sidesAreNamedInTheFeminine() {
        QFETCH(uint, colour);
        QFETCH(QString, name);
        QCOMPARE(SideColorName(colour), name);
    }

    // Once, when the window has the keys back; not again when it gets them back later.
    void aNewGameSaysItselfAndTheInstructionsOnce() {
        WhenModal(
            Form2, [] { QTest::mouseClick(Form2->Button1, Qt::LeftButton); }, false);
        QCOMPARE(Form2->ShowModal(), 1);
        QTRY_VERIFY2(Form1->SpokenLine().startsWith(QString::fromUtf8(
                         "Nouveau cube, mélangé en 25 tours. Un cube 3×3×3 vu par un coin.")),
                     qPrintable(Form1->SpokenLine()));
        QVERIFY(Form1->SpokenLine().contains(Instructions));
        // The options window and back: the focus comes back, no line with it, and the
        // window's description is short.
        Key(Qt::Key_P);
        const QString progress = Form1->SpokenLine();
        Form3->ShowModeless();
        QTRY_VERIFY(Form3->isActiveWindow());
        Form1->activateWindow();
        QTRY_VERIFY(Form1->isActiveWindow());
        QCOMPARE(Form1->SpokenLine(), progress);
        QVERIFY(Form1->accessibleDescription().size() * 3 < InstructionsText().size());
        QVERIFY(!Form1->accessibleDescription().contains(QString::fromUtf8("vu par un coin")));
        // On request, again.
        Key(Qt::Key_I);
        QVERIFY(Form1->SpokenLine().contains(Instructions));
    }

    void saveAndLoadNameTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromUtf8("ma partie.vx3"));
        Form1->SaveDialog1.SetAnswerForTests([path] { return path.toStdString(); });
        Form1->SaveCube();
        QCOMPARE(Form1->SpokenLine(), QString::fromUtf8("Cube enregistré : ma partie.vx3."));
        // Loaded from the start dialog the menu opens: a game start, said once the main
        // window has the keys back.
        Form1->OpenDialog1.SetAnswerForTests([path] { return path.toStdString(); });
        WhenModal(
            Form2, [] { QTest::mouseClick(Form2->Button2, Qt::LeftButton); }, false);
        Form1->Fichier1Click();
        QTRY_VERIFY2(Form1->SpokenLine().startsWith(
                         QString::fromUtf8("Cube chargé : ma partie.vx3. Un cube 3×3×3")),
                     qPrintable(Form1->SpokenLine()));
        QVERIFY(Form1->SpokenLine().contains(Instructions));
    }

    void theOptionsAreSaidWhenValidated() {
        Form3->ShowModeless();
        QTRY_VERIFY(Form3->isActiveWindow());
        Form3->TrackBar1->setValue(12);
        Form3->ScrollBar1->setValue(40);
        QTest::mouseClick(Form3->Button1, Qt::LeftButton);
        QTRY_COMPARE(Form1->SpokenLine(),
                     QString::fromUtf8("Configuration : taille 12, difficulté 40 tours."));
    }

    // A load cancelled in the start dialog: the keys go back to the start dialog, not to the
    // main window that it keeps disabled.
    void aCancelledLoadGivesTheKeysBackToTheStartDialog() {
        bool backToTheDialog = false;
        WhenModal(
            Form2,
            [&] {
                QTimer cancel;
                QObject::connect(&cancel, &QTimer::timeout, [] {
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (w->objectName() == "OpenDialog1" && w->isVisible())
                            static_cast<QDialog*>(w)->reject();
                });
                cancel.start(5);
                QTest::mouseClick(Form2->Button2, Qt::LeftButton);
                cancel.stop();
                backToTheDialog =
                    QTest::qWaitFor([] { return QApplication::activeWindow() == Form2; }, 5000);
            },
            true);
        Form2->ShowModal();
        QVERIFY(backToTheDialog);
        QTRY_VERIFY(Form1->isActiveWindow());
    }
};

QTEST_MAIN(SpeechNewsTest)
#include "SpeechNewsTest.moc"
