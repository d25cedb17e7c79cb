// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/CommandLine.h"

#include "ui/texts/ConsoleTexts.h"

#include <QtTest>

using Action = TCommandLine::Action;
// Checks how the program's words are shared between Qt and the game, and what the game makes of
// its part. UnknownOptionBeforeQt screens the words first, TQtArguments then lends Qt those before
// "--", and ParseCommandLine turns what is left into an action, a file and an error. The parser is
// run over a table of rows, and this macro lets Action be a column of it. Refusals are compared
// whole, so a reworded message needs its row changed too.
Q_DECLARE_METATYPE(Action)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs arguments() once per row; values must follow the column order, and QFETCH finds
    // the columns by these names.
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << QStringList{} << Action::Play << ""
                                 << "";
        QTest::newRow("a file") << QStringList{"partie.vx3"} << Action::Play << "partie.vx3"
                                << "";
        QTest::newRow("a file named like an option")
            << QStringList{"--", "-x.vx3"} << Action::Play << "-x.vx3"
            << "";
        QTest::newRow("a lone dash is a name") << QStringList{"-"} << Action::Play << "-"
                                               << "";
        QTest::newRow("help") << QStringList{"--help"} << Action::Help << ""
                              << "";
        // Help wins over a file named before it, and the file is not reported.
        QTest::newRow("help after a file") << QStringList{"a.vx3", "--help"} << Action::Help << ""
                                           << "";
        QTest::newRow("version") << QStringList{"--version"} << Action::Version << ""
                                 << "";
        QTest::newRow("unknown option")
            << QStringList{"--jouer"} << Action::Refuse << ""
            << "voltrix : option inconnue : --jouer (voltrix --help donne les options)";
        QTest::newRow("a one-letter option")
            << QStringList{"a.vx3", "-x"} << Action::Refuse << ""
            << "voltrix : option inconnue : -x (voltrix --help donne les options)";
        QTest::newRow("two files")
            << QStringList{"a.vx3", "b.vx3"} << Action::Refuse << ""
            << QString::fromUtf8("voltrix : un seul fichier à la fois (2 donnés)");
        QTest::newRow("solve") << QStringList{"--solve", "partie.vx3"} << Action::Solve
                               << "partie.vx3"
                               << "";
        QTest::newRow("solve without a file")
            << QStringList{"--solve"} << Action::Refuse << ""
            << "voltrix : --solve demande un fichier (voltrix --solve FICHIER.vx3)";
        // After "--" even a known option is a file name, so this plays.
        QTest::newRow("help after --") << QStringList{"--", "--help"} << Action::Play << "--help"
                                       << "";
    }
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, file);
        QFETCH(QString, error);
        std::vector<std::string> list;
        for (const QString& a : arguments)
            list.push_back(a.toStdString());
        const TCommandLine line = ParseCommandLine(list);
        QCOMPARE(line.What, action);
        QCOMPARE(QString::fromStdString(line.File), file);
        QCOMPARE(QString::fromStdString(line.Error), error);
    }

    // What Qt takes is left to Qt; any other option is refused before a display is sought.
    void unknownOptionsAreKnownBeforeQt() {
        using Args = std::vector<std::string>;
        QCOMPARE(UnknownOptionBeforeQt(Args{"-platform", "xcb", "a.vx3"}), std::string());
        // One or two dashes and a value after "=" are accepted for Qt's options; --help is the
        // game's own and passes as well.
        QCOMPARE(UnknownOptionBeforeQt(Args{"--style=Fusion", "-reverse", "--help"}),
                 std::string());
        QCOMPARE(UnknownOptionBeforeQt(Args{"--", "--bogus"}), std::string());
        // The display's value does not end the search, which goes on to the next option.
        QCOMPARE(
            UnknownOptionBeforeQt(Args{"-display", ":1", "--bogus"}),
            std::string("voltrix : option inconnue : --bogus (voltrix --help donne les options)"));
        QCOMPARE(UnknownOptionBeforeQt(Args{"-x"}),
                 std::string("voltrix : option inconnue : -x (voltrix --help donne les options)"));
        // The whole name must match, not just its start.
        QVERIFY(!IsQtOption("-platformx"));
        QVERIFY(IsQtOption("--platform=offscreen"));
    }

    // Qt sees only what comes before "--"; what it leaves and what follows are the game's.
    void qtSeesNothingAfterTheDashes() {
        std::string words[] = {"voltrix", "-platform", "offscreen", "--", "-platform"};
        char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(),
                        words[4].data()};
        TQtArguments qt(5, argv);
        // Program name, option and value: "--" and what follows are not counted, and a null
        // pointer ends the list as in argv.
        QCOMPARE(qt.Count(), 3);
        QCOMPARE(qt.Values()[1], argv[1]);
        QCOMPARE(qt.Values()[3], nullptr);
        // As Qt does: its own option and its value taken out.
        qt.Values()[1] = nullptr;
        // Left() goes by this count: one word remains, the program's name, which it leaves out.
        qt.Count() = 1;
        const std::vector<std::string> left = qt.Left();
        QCOMPARE(left, (std::vector<std::string>{"--", "-platform"}));
        // Left() kept the "--", without which this word would be read as an option, not a file.
        QCOMPARE(QString::fromStdString(ParseCommandLine(left).File), QString("-platform"));

        // The count rules, not the array: argv still holds five words but only the first is taken.
        TQtArguments none(1, argv);
        QCOMPARE(none.Count(), 1);
        QVERIFY(none.Left().empty());
    }

    void texts() {
        QVERIFY(QString::fromStdString(CommandLineHelpText())
                    .startsWith("Utilisation : voltrix [FICHIER.vx3]"));
        // Any three-part number passes, such as 1.20.3, so a new version leaves this test alone;
        // the line feed is required.
        QVERIFY(QRegularExpression("^VOLTRIX [0-9]+\\.[0-9]+\\.[0-9]+\n$")
                    .match(QString::fromStdString(CommandLineVersionText()))
                    .hasMatch());
    }
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
