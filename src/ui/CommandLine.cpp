// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/CommandLine.h"

#include "ui/texts/ConsoleTexts.h"

#include <algorithm>
#include <string_view>

// Sorts the command line between Qt and the game, around the marker "--". UnknownOptionBeforeQt
// looks for an option neither of them knows, with IsQtOption telling which ones are Qt's.
// TQtArguments hands Qt the part before "--" and holds back the rest. Once Qt has removed its own
// options, Left joins what remains to the part held back, and ParseCommandLine turns that list
// into one action. The marker has to survive as far as ParseCommandLine, which stops reading
// options there.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    std::vector<std::string> files;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options && argument == "--solve") {
            if (i + 1 >= arguments.size())
                return {TCommandLine::Action::Refuse, {}, SolveWithoutFileText()};
            // The next argument is taken as it is, even with a leading dash, and what follows it
            // is not looked at.
            return {TCommandLine::Action::Solve, arguments[i + 1], {}};
        } else if (options && argument == "--") {
            // Only the first "--" is dropped; a second one finds options false and is kept as a
            // file name.
            options = false;
        } else if (options && argument == "--help") {
            return {TCommandLine::Action::Help, {}, {}};
        } else if (options && argument == "--version") {
            return {TCommandLine::Action::Version, {}, {}};
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            // A lone "-" and an empty argument fail the size test above and count as file names.
            return {TCommandLine::Action::Refuse, {}, UnknownOptionText(argument)};
        } else {
            files.push_back(argument);
        }
    }
    // Files are counted after the loop so that a later option still decides: "a.vx3 b.vx3 --help"
    // gives the help.
    if (files.size() > 1)
        return {TCommandLine::Action::Refuse, {}, TooManyFilesText(files.size())};
    if (!files.empty())
        line.File = files.front();
    return line;
}

bool IsQtOption(const std::string& argument) {
    // Qt's documented options, for QGuiApplication, QApplication and X11.
    static constexpr std::string_view names[] = {"platform",
                                                 "platformpluginpath",
                                                 "platformtheme",
                                                 "plugin",
                                                 "qmljsdebugger",
                                                 "qwindowgeometry",
                                                 "qwindowtitle",
                                                 "qwindowicon",
                                                 "reverse",
                                                 "session",
                                                 "style",
                                                 "stylesheet",
                                                 "widgetcount",
                                                 "display",
                                                 "geometry",
                                                 "title",
                                                 "name",
                                                 "visual",
                                                 "ncols",
                                                 "cmap",
                                                 "im",
                                                 "inputstyle",
                                                 "nograb",
                                                 "dograb",
                                                 "sync",
                                                 "fn",
                                                 "font",
                                                 "bg",
                                                 "background",
                                                 "fg",
                                                 "foreground",
                                                 "btn",
                                                 "button",
                                                 "testability"};
    std::string_view name(argument);
    if (name.size() < 2 || name[0] != '-')
        return false;
    // One or two dashes are accepted: "--style=fusion" becomes "style=fusion" here, then "style"
    // on the next line. Without "=", find gives npos and substr keeps the whole name.
    name.remove_prefix(name.substr(0, 2) == "--" ? 2 : 1);
    name = name.substr(0, name.find('='));
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::string UnknownOptionBeforeQt(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // What follows "--" is a file name even with a dash in front, so "-- -x" is not refused.
        if (argument == "--")
            break;
        if (argument.size() > 1 && argument[0] == '-' && argument != "--help" &&
            argument != "--version" && argument != "--solve" && !IsQtOption(argument))
            return UnknownOptionText(argument);
    }
    return {};
}

TQtArguments::TQtArguments(int argc, char** argv) {
    // The search starts after the program's name, and min keeps it in range when argc is 0.
    // Without "--", dashes is argv + argc and nothing is held back.
    char** dashes = std::find_if(argv + std::min(argc, 1), argv + argc,
                                 [](const char* a) { return std::string_view(a) == "--"; });
    m_values.assign(argv, dashes);
    m_count = static_cast<int>(m_values.size());
    // Added after the count is taken, so "voltrix -style fusion -- -reverse" gives a count of 3,
    // four pointers and two strings held back.
    m_values.push_back(nullptr);
    m_afterDashes.assign(dashes, argv + argc);
}

std::vector<std::string> TQtArguments::Left() const {
    // Qt lowers m_count as it removes its options, so the range stops there and not at the
    // vector's end, where a null pointer would be made into a string.
    std::vector<std::string> left(m_values.begin() + std::min(m_count, 1),
                                  m_values.begin() + m_count);
    left.insert(left.end(), m_afterDashes.begin(), m_afterDashes.end());
    return left;
}
