// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/CommandLine.h"

#include "ui/Messages.h"

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    std::vector<std::string> files;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (options && argument == "--help") {
            return {TCommandLine::Action::Help, {}, {}};
        } else if (options && argument == "--version") {
            return {TCommandLine::Action::Version, {}, {}};
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            return {TCommandLine::Action::Refuse, {}, UnknownOptionText(argument)};
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() > 1)
        return {TCommandLine::Action::Refuse, {}, TooManyFilesText(files.size())};
    if (!files.empty())
        line.File = files.front();
    return line;
}
