// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// What the program was asked on its command line, once Qt has taken its own options.
struct TCommandLine {
    enum class Action { Play, Help, Version, Refuse, Solve };
    Action What = Action::Play;
    std::string File;  // Play: the saved cube to open at start, if any; Solve: the cube
    std::string Error; // Refuse: the line saying why (see ui/texts/ConsoleTexts.h)
};

// The arguments after the program's name, read in order: the first of --help, --version,
// --solve and an unknown option decides.
//
// Not QCommandLineParser, which would change what is tested and more: it reads QStrings, and
// QCoreApplication::arguments() decodes argv as UTF-8, so a Latin-1 name (0xE9) no longer
// opens; it names an unknown option without its dashes and splits "-xyz" into x, y, z, where
// the refusal line quotes the argument as typed ("-x", "--jouer"); it keeps the order of known
// options apart from unknown ones, so "--jouer --help" (refused) and "--help --jouer" (help)
// cannot be told apart, nor "--solve a.vx3 --bogus" (solved) from a refusal; and it takes
// "--solve=a.vx3", refused today. Nor could it drop the list of Qt's options below: a wrong
// option is refused before the application object (and a display) exists, while Qt's own
// options are still on the line.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Whether an argument is one of Qt's own options (-platform, --style=..., -reverse, ...),
// which Qt takes before the game sees the line.
bool IsQtOption(const std::string& argument);

// The line refusing the first option before "--" that neither the game nor Qt knows, if
// any: it is refused before a display is looked for, so that it exits the same with none.
std::string UnknownOptionBeforeQt(const std::vector<std::string>& arguments);

// Qt takes its own options (-platform, -display, ...) from anywhere on the line, even after
// "--", where everything is a file name: Qt is given only what comes before.
class TQtArguments {
public:
    TQtArguments(int argc, char** argv);
    TQtArguments(const TQtArguments&) = delete;
    TQtArguments& operator=(const TQtArguments&) = delete;

    // What Qt may read and change; they must outlive the application object.
    int& Count() { return m_count; }
    char** Values() { return m_values.data(); }

    // Once Qt has taken its own: the program's arguments after its name.
    std::vector<std::string> Left() const;

private:
    int m_count;
    std::vector<char*> m_values;            // ends with a null pointer
    std::vector<std::string> m_afterDashes; // "--" and what follows it
};
