// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

#include <string>

// Notes for whoever reads the terminal, through Qt's logging categories: QT_LOGGING_RULES can
// silence them ("voltrix.*=false") and QT_MESSAGE_PATTERN shape them. The answers to the
// command line and the lines that stop start-up are the program's output, not notes: they
// are printed as they are (see Project1.cpp and SolveCommand.cpp).

// The best-results file: why it was not read or not written.
Q_DECLARE_LOGGING_CATEGORY(lcBestResults)

// Makes the game's notes print as before, the line alone, while QT_MESSAGE_PATTERN is unset;
// Qt's own messages are printed as Qt prints them. Call once, first thing in main.
void InstallDiagnostics();

// Why the best results were not read or not kept (a line of ConsoleTexts.h), as a warning.
void LogBestResults(const std::string& line);
