// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/BestResults.h"

#include <cstddef>
#include <string>

// The texts printed on the terminal, in UTF-8: the answers to the command line, the lines that
// stop start-up, and the notes on the best-results file. Plain strings: most are printed
// before the application object exists.

// The answers to --help and --version, each ending with a new line.
std::string CommandLineHelpText();
std::string CommandLineVersionText();
// A refused command line.
std::string UnknownOptionText(const std::string& option);
std::string TooManyFilesText(std::size_t files);
std::string SolveWithoutFileText(); // --solve with no file after it
// No display could be opened.
std::string NoDisplayText();
// Start-up stopped, and why (a StorageErrorText of the start picture).
std::string StartupFailedText(const std::string& reason);

// A move as --solve prints it: the letter, with an apostrophe for counter-clockwise.
std::string SolveLine(char letter, bool clockwise);

// The lines printed on standard error when the best-results file is not usable.
std::string BestResultsIgnoredText(const std::string& path, TBestResultsFile::TProblem problem,
                                   int error);
std::string BestResultsNotWrittenText(const std::string& path, int error);
