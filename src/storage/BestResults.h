// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/SystemCalls.h"

#include <cstdint>
#include <map>
#include <string>

// The best results of won games, kept apart for each difficulty: the fewest moves and the
// shortest time, each from whichever game did best.
struct TBestResult {
    std::uint32_t Moves = 0;
    std::int64_t Milliseconds = 0;
    bool operator==(const TBestResult&) const = default;
};
using TBestTable = std::map<int, TBestResult>; // by difficulty, 0..255

// What a won game beat.
struct TBeaten {
    bool First = false; // no result at that difficulty before
    bool Moves = false;
    bool Time = false;
    bool Any() const { return First || Moves || Time; }
};

// Folds a won game into the table.
TBeaten Improve(TBestTable& table, int difficulty, std::uint32_t moves, std::int64_t milliseconds);

// The text of the file: a first line that names it, then one line a difficulty.
std::string FormatBestResults(const TBestTable& table);
// false when text is not such a file, or not a whole one; table is then empty.
bool ParseBestResults(const std::string& text, TBestTable& table);

// The game's data folder: $XDG_DATA_HOME/voltrix, else ~/.local/share/voltrix; empty when
// neither variable names a folder.
std::string DataFolder();

// The best-results file in a folder, replaced whole on every write so that a crash leaves the
// old file or the new, never a torn one.
class TBestResultsFile {
public:
    enum class TProblem { None, Unreadable, NotOurs, Unwritable };

    explicit TBestResultsFile(std::string folder, const TSystemCalls& calls = TSystemCalls::Real());

    std::string Path() const;
    // The table on disk: empty when there is no file yet (no problem) or when it cannot be
    // read or is not a whole file of ours (with that problem and errno's value in error).
    TBestTable Read(TProblem& problem, int& error) const;
    // Creates the folder if needed, then puts the table there; Unwritable with errno's value in
    // error when it fails, the old file left as it was.
    TProblem Write(const TBestTable& table, int& error) const;

private:
    std::string m_folder;
    const TSystemCalls& m_calls;
};
