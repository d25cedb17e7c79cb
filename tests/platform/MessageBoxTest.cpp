// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/MessageBox.h"
#include "platform/Application.h"

#include <QAbstractButton>
#include <QAccessible>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// The real boxes, as shown: the application title as caption, a line at each carriage return,
// one "OK" button, an icon only for errors, told to a screen reader by its lines once; and
// boxes of every size sit in the middle of the screen, frame and all.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Application = new TApplication;
        Application->SetTitle("VOLTRIX");
    }
    void cleanupTestCase() {
        delete Application;
        Application = nullptr;
    }

    void boxesAsShown_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lines");
        QTest::newRow("short") << false << "Aide"
                               << "Aide";
        QTest::newRow("long lines")
            << false
            << QString("Une longue ligne de texte qui élargit la boîte bien au-delà de sa taille "
                       "première, puis une autre.\rEt encore une ligne.\r\rEt une dernière.")
            << QString("Une longue ligne de texte qui élargit la boîte bien au-delà de sa taille "
                       "première, puis une autre.\nEt encore une ligne.\n\nEt une dernière.");
        QTest::newRow("error") << true << QString("Accès au fichier refusé")
                               << QString("Accès au fichier refusé");
    }
    void boxesAsShown() {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QFETCH(QString, lines);
        QRect shown;
        QString caption, shownText, spokenName, spokenDescription;
        QStringList spokenLabels;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shown = box->frameGeometry();
            caption = box->windowTitle();
            shownText = box->text();
            icon = box->icon();
            // What a screen reader reads of the box, as it asks.
            if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box)) {
                spokenName = spoken->text(QAccessible::Name);
                spokenDescription = spoken->text(QAccessible::Description);
                // A screen reader reads a box's labels with it (Orca does).
                for (int i = 0; i < spoken->childCount(); ++i)
                    if (QAccessibleInterface* c = spoken->child(i);
                        c && c->role() == QAccessible::StaticText &&
                        !c->text(QAccessible::Name).isEmpty())
                        spokenLabels << c->text(QAccessible::Name);
            }
            for (const QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->accept();
        });
        poll.start(10);
        // Owned by this row, so that it can never close a later row's box.
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        deadline.start(10000);
        if (error)
            ShowErrorBox(text);
        else
            ShowMessage(text);
        QVERIFY(shown.isValid());
        QCOMPARE(caption, QString("VOLTRIX"));
        QCOMPARE(shownText, lines);
        QCOMPARE(spokenName, QString("VOLTRIX"));
        // Its lines, once: in the label, with no description that repeats them (Orca would
        // read them twice) or tells the title again.
        QCOMPARE(spokenLabels, QStringList{lines});
        QCOMPARE(spokenDescription, QString());
        QCOMPARE(buttons, QStringList{"OK"});
        QCOMPARE(icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((shown.center() - centre).manhattanLength() <= 2,
                 qPrintable(QString("centre %5,%6; box at %1,%2 %3x%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(centre.x())
                                .arg(centre.y())));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
