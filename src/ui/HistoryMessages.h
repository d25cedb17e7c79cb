// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/GameTally.h"
#include "storage/BestResults.h"

#include <QString>

#include <cstdint>
#include <string>

// The texts of a game's history, move count, time and best results.

// A time as a player reads it, whole seconds: "45 s", "2 min 05 s", "1 h 02 min 05 s".
QString DurationText(std::int64_t milliseconds);
// The move count and the time: "12 coups, 2 annulés, 1 rejoué, en 1 min 05 s."; before the
// first step, that none was played.
QString TallyText(const TMoveCount& count, std::int64_t milliseconds, bool started);
// A step through the history, where it leaves the cursor (turns before it, of all recorded).
QString UndoneText(std::size_t cursor, std::size_t size);
QString RedoneText(std::size_t cursor, std::size_t size);
QString NothingToUndoText();
QString NothingToRedoText();
// Said after the congratulation: the count and time, and what they beat at that difficulty
// (difficulty -1: a game not from a new cube, which keeps no results).
QString WonText(const TMoveCount& count, std::int64_t milliseconds, int difficulty,
                const TBeaten& beaten);
// The lines printed on standard error when the best-results file is not usable.
std::string BestResultsIgnoredText(const std::string& path, TBestResultsFile::TProblem problem,
                                   int error);
std::string BestResultsNotWrittenText(const std::string& path, int error);
