// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The real dialog, a name typed in it and Enter.
class FileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void namesTypedWithoutExtension_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        const int open = int(TFileDialog::Mode::Open), save = int(TFileDialog::Mode::Save);
        QTest::newRow("open: the file as typed")
            << open << QStringList{"partie", "partie.vx3"} << "partie"
            << "partie";
        QTest::newRow("open: only with the extension")
            << open << QStringList{"autre.vx3"} << "autre"
            << "autre.vx3";
        QTest::newRow("open: neither") << open << QStringList{} << "rien"
                                       << "rien.vx3";
        QTest::newRow("open: another extension") << open << QStringList{} << "cube.bak"
                                                 << "cube.bak";
        QTest::newRow("save: a new file") << save << QStringList{} << "neuf"
                                          << "neuf.vx3";
        QTest::newRow("save: the extension given") << save << QStringList{} << "neuf.vx3"
                                                   << "neuf.vx3";
    }
    void namesTypedWithoutExtension() {
        QFETCH(int, mode);
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QWidget owner;
        TFileDialog dialog(&owner, TFileDialog::Mode(mode), "VOLTRIX", "VOLTRIX (*.vx3)", "vx3");

        bool typedIn = false;
        QTimer typist(&owner);
        typist.setInterval(20);
        connect(&typist, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!shown || typedIn)
                return;
            auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
            if (!edit)
                return;
            typedIn = true;
            edit->setText(folder.filePath(typed));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        typist.start();
        QTimer deadline(&owner);
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        deadline.start(10000);

        QVERIFY(dialog.Execute());
        QVERIFY(typedIn);
        QCOMPARE(dialog.FileName(), folder.filePath(chosen));
    }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
