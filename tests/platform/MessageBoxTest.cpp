// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// Boxes of every size sit in the middle of the screen, frame and all, as they are shown.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void boxesAreCentred_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << false << "Aide";
        QTest::newRow("long lines")
            << false
            << QString("Une longue ligne de texte qui élargit la boîte bien au-delà de sa taille "
                       "première, puis une autre.\rEt encore une ligne.\rEt une dernière.");
        QTest::newRow("error") << true << QString("Accès au fichier refusé");
    }
    void boxesAreCentred() {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QRect shown;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shown = box->frameGeometry();
            box->accept();
        });
        poll.start(10);
        QTimer::singleShot(10000, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        if (error)
            ShowErrorBox(text);
        else
            ShowMessage(text);
        QVERIFY(shown.isValid());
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
