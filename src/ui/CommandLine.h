// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// What the program was asked on its command line, once Qt has taken its own options.
struct TCommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action What = Action::Play;
    std::string File;  // Play: the saved cube to open at start, if any
    std::string Error; // Refuse: the line saying why (see Messages)
};

// The arguments after the program's name.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
