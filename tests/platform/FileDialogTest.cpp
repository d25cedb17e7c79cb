// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/FileBrowser.h"
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// A name that is no UTF-8: "partie-é" in Latin-1.
const std::string Latin1Name = "partie-\xe9";

void MakeFile(const std::string& path) {
    ::close(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
}

// Every name under a folder, hidden ones too.
QStringList Everything(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    names.sort();
    return names;
}

// Runs the real dialog; drive acts on it once it is shown, as a person would. false if the
// dialog was still there at the deadline.
bool RunDialog(TFileDialog& dialog, const std::function<void(TFileBrowser*)>& drive, bool& chosen) {
    bool driven = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // Keys reach the focused widget only once the window is active.
        auto* shown = qobject_cast<TFileBrowser*>(QApplication::activeModalWidget());
        if (!shown || driven || !shown->isActiveWindow())
            return;
        driven = true;
        drive(shown);
        // A check that failed in drive leaves the dialog up: the test fails, it does not wait.
        if (QTest::currentTestFailed())
            shown->reject();
    });
    driver.start();
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        late = true;
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    deadline.start(10000);
    chosen = dialog.Execute();
    return driven && !late && !QTest::currentTestFailed();
}

void Type(TFileBrowser* shown, const QString& text) {
    auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(edit);
    QCOMPARE(shown->focusWidget(), edit);
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// The real dialog, names typed in it or picked in its list.
class FileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        ::setenv("HOME", QFile::encodeName(home->path()).constData(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }

    // The path rules of the dialog, on bytes.
    void pathRules() {
        const struct {
            const char* path;
            const char* clean;
            const char* parent;
            bool suffix;
        } cases[] = {
            {"/", "/", "/", false},
            {"/home//joueur/", "/home/joueur", "/home", false},
            {"/home/./joueur/../autre/x.vx3", "/home/autre/x.vx3", "/home/autre", true},
            {"/../..", "/", "/", false},
            {"/a/partie.", "/a/partie.", "/a", false},
            {"/a/partie.x", "/a/partie.x", "/a", true}, // one letter is a suffix
            {"/a.b/partie", "/a.b/partie", "/a.b", false},
            {"/a/.vx3", "/a/.vx3", "/a", true},
            {"/a/partie-\xe9.vx3", "/a/partie-\xe9.vx3", "/a", true},
        };
        for (const auto& c : cases) {
            QCOMPARE(CleanPath(c.path), std::string(c.clean));
            QCOMPARE(ParentFolder(c.path), std::string(c.parent));
            QCOMPARE(HasSuffix(c.path), c.suffix);
        }
        QCOMPARE(JoinPath("/", "x"), std::string("/x"));
        QCOMPARE(JoinPath("/a", "x"), std::string("/a/x"));
        QCOMPARE(JoinPath("/a", "/b/x"), std::string("/b/x"));
    }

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
        for (const QString& name : files)
            MakeFile(QFile::encodeName(folder.filePath(name)).toStdString());
        QWidget owner;
        TFileDialog dialog(&owner, TFileDialog::Mode(mode), "VOLTRIX", "VOLTRIX (*.vx3)", "vx3");
        bool chose = false;
        QVERIFY(RunDialog(
            dialog, [&](TFileBrowser* shown) { Type(shown, folder.filePath(typed)); }, chose));
        QVERIFY(chose);
        QCOMPARE(QString::fromStdString(dialog.FilePath()), folder.filePath(chosen));
    }

    // A folder's name typed opens it; a bare name then goes in that folder; the next dialog
    // starts there.
    void aFolderTypedIsOpened() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("parties"));
        QWidget owner;
        TFileDialog dialog(&owner, TFileDialog::Mode::Save, "VOLTRIX", "VOLTRIX (*.vx3)", "vx3");
        bool chose = false;
        QVERIFY(RunDialog(
            dialog,
            [&](TFileBrowser* shown) {
                Type(shown, folder.filePath("parties"));
                QCOMPARE(QString::fromStdString(shown->Folder()), folder.filePath("parties"));
                QVERIFY(shown->isVisible());
                Type(shown, "neuf");
            },
            chose));
        QVERIFY(chose);
        QCOMPARE(QString::fromStdString(dialog.FilePath()), folder.filePath("parties/neuf.vx3"));
        QVERIFY(RunDialog(
            dialog,
            [&](TFileBrowser* shown) {
                QCOMPARE(QString::fromStdString(shown->Folder()), folder.filePath("parties"));
                shown->reject();
            },
            chose));
        QVERIFY(!chose);
    }

    // Names that are no UTF-8, in a home of such a name: listed, picked and kept as bytes,
    // and a bare name is saved in that home, not beside it.
    void namesThatAreNoTextKeepTheirBytes() {
        const std::string strangeHome =
            QFile::encodeName(home->path()).toStdString() + "/" + Latin1Name;
        QCOMPARE(::mkdir(strangeHome.c_str(), 0700), 0);
        ::setenv("HOME", strangeHome.c_str(), 1);
        MakeFile(strangeHome + "/" + Latin1Name + ".vx3");
        MakeFile(strangeHome + "/notes.txt");
        QCOMPARE(::mkdir((strangeHome + "/dossier-\xff").c_str(), 0700), 0);

        QWidget owner;
        TFileDialog open(&owner, TFileDialog::Mode::Open, "VOLTRIX", "VOLTRIX (*.vx3)", "vx3");
        bool chose = false;
        QVERIFY(RunDialog(
            open,
            [&](TFileBrowser* shown) {
                QCOMPARE(shown->Folder(), strangeHome);
                auto* list = shown->findChild<QListWidget*>();
                QVERIFY(list);
                QCOMPARE(list->count(), 2); // the folder, then the cube; not the notes
                QVERIFY(list->item(0)->text().startsWith("dossier-"));
                QVERIFY(list->item(1)->text().startsWith("partie-"));
                // Down to the cube, and Enter.
                list->setFocus();
                QTest::keyClick(list, Qt::Key_End);
                QTest::keyClick(list, Qt::Key_Return);
            },
            chose));
        QVERIFY(chose);
        QCOMPARE(open.FilePath(), strangeHome + "/" + Latin1Name + ".vx3");

        TFileDialog save(&owner, TFileDialog::Mode::Save, "VOLTRIX", "VOLTRIX (*.vx3)", "vx3");
        QVERIFY(RunDialog(
            save, [&](TFileBrowser* shown) { Type(shown, "neuf"); }, chose));
        QVERIFY(chose);
        QCOMPARE(save.FilePath(), strangeHome + "/neuf.vx3");
    }

    // Opening and cancelling, choosing a file: the home folder is left as it was found.
    void nothingIsWrittenToTheHomeFolder() {
        const QStringList before = Everything(home->path());
        QWidget owner;
        for (const TFileDialog::Mode mode : {TFileDialog::Mode::Open, TFileDialog::Mode::Save}) {
            TFileDialog dialog(&owner, mode, "VOLTRIX", "VOLTRIX (*.vx3)", "vx3");
            bool chose = false;
            QVERIFY(RunDialog(
                dialog, [](TFileBrowser* shown) { shown->reject(); }, chose));
            QVERIFY(RunDialog(
                dialog, [](TFileBrowser* shown) { Type(shown, "partie"); }, chose));
            QVERIFY(chose);
        }
        QCOMPARE(Everything(home->path()), before);
    }

    // A game's dialogs are run again and again: once Qt's own caches are warm, a run leaves
    // the heap as it found it (it grew by some kilobytes a run when each dialog drew new
    // icons, which Qt's pixmap cache kept).
    void runsLeaveNothingBehind() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps what it frees");
#endif
        QTemporaryDir folder;
        for (const char* name : {"a.vx3", "b.vx3", "c.vx3"})
            MakeFile(QFile::encodeName(folder.filePath(name)).toStdString());
        QDir(folder.path()).mkdir("dossier");
        QWidget owner;
        TFileDialog dialog(&owner, TFileDialog::Mode::Open, "VOLTRIX", "VOLTRIX (*.vx3)", "vx3");
        const auto run = [&] {
            bool chose = false;
            QVERIFY(RunDialog(
                dialog, [&](TFileBrowser* shown) { Type(shown, folder.filePath("a.vx3")); },
                chose));
        };
        for (int i = 0; i < 20; ++i)
            run();
        const std::size_t before = ::mallinfo2().uordblks;
        constexpr int Runs = 100;
        for (int i = 0; i < Runs; ++i)
            run();
        const std::size_t after = ::mallinfo2().uordblks;
        const double perRun = (double(after) - double(before)) / Runs;
        qInfo("heap in use: %zu bytes, then %zu after %d runs (%.0f a run)", before, after, Runs,
              perRun);
        // The icons a run used to leave in Qt's pixmap cache came to about 6 kB; what Qt keeps
        // of its own from run to run is a few hundred bytes at most, so the bound sits between.
        QVERIFY2(perRun < 1500, qPrintable(QString("%1 bytes a run").arg(perRun)));
    }

private:
    std::unique_ptr<QTemporaryDir> home;
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
