// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Notes for whoever reads the terminal, each on its own line of standard error.

// Why the best results were not read or not kept (a line of ConsoleTexts.h).
void LogBestResults(const std::string& line);
