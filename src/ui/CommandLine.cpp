// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/CommandLine.h"

#include "ui/Messages.h"

#include <algorithm>
#include <string_view>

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

TQtArguments::TQtArguments(int argc, char** argv) {
    char** dashes = std::find_if(argv + std::min(argc, 1), argv + argc,
                                 [](const char* a) { return std::string_view(a) == "--"; });
    m_values.assign(argv, dashes);
    m_count = static_cast<int>(m_values.size());
    m_values.push_back(nullptr);
    m_afterDashes.assign(dashes, argv + argc);
}

std::vector<std::string> TQtArguments::Left() const {
    std::vector<std::string> left(m_values.begin() + std::min(m_count, 1),
                                  m_values.begin() + m_count);
    left.insert(left.end(), m_afterDashes.begin(), m_afterDashes.end());
    return left;
}
