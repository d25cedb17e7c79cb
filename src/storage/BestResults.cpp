// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/BestResults.h"

#include "model/HomeFolder.h"
#include "storage/DurableFile.h"
#include "storage/FileIo.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <sstream>
#include <vector>

namespace {

// FormatBestResults writes this line and ParseBestResults wants it exactly, so after a change to
// it Read reports existing files as NotOurs.
constexpr char Header[] = "VOLTRIX best results 1";
constexpr char FileName[] = "best-results";
// Far more than 256 lines of ours: a bigger file is not one.
constexpr std::size_t LargestFile = 16384;
constexpr int LargestDifficulty = 255;

// A whole unsigned decimal number, digits only, at most max.
bool ParseNumber(const std::string& word, std::int64_t max, std::int64_t& value) {
    // Length is checked before value, so a small number padded with zeros past 19 digits fails
    // too.
    if (word.empty() || word.size() > 19)
        return false;
    value = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > max)
            return false;
    }
    return true;
}

// Makes folder and the folders above it that are missing.
bool MakeFolders(const std::string& folder) {
    std::string part;
    std::stringstream rest(folder);
    std::string piece;
    // Splitting at the slashes loses the leading one, without which the path would be relative.
    if (!folder.empty() && folder[0] == '/')
        part = "/";
    while (std::getline(rest, piece, '/')) {
        if (piece.empty())
            continue;
        part += piece;
        // EEXIST also comes back when a plain file has the name, which is why the whole path is
        // checked again at the end.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        part += "/";
    }
    struct stat s {};
    // Sets errno on failure because Write reports whatever errno holds.
    return ::stat(folder.c_str(), &s) == 0 && S_ISDIR(s.st_mode) ? true : (errno = ENOTDIR, false);
}

} // namespace

// A first result sets only First. After that each value is judged alone and a tie beats nothing:
// against 50 moves in 60000 ms, a game of 45 moves in 70000 ms sets Moves and leaves the time.
TBeaten Improve(TBestTable& table, int difficulty, std::uint32_t moves, std::int64_t milliseconds) {
    TBeaten beaten;
    const auto found = table.find(difficulty);
    if (found == table.end()) {
        table[difficulty] = TBestResult{moves, milliseconds};
        beaten.First = true;
        return beaten;
    }
    TBestResult& best = found->second;
    if (moves < best.Moves) {
        best.Moves = moves;
        beaten.Moves = true;
    }
    if (milliseconds < best.Milliseconds) {
        best.Milliseconds = milliseconds;
        beaten.Time = true;
    }
    return beaten;
}

std::string FormatBestResults(const TBestTable& table) {
    std::string text = std::string(Header) + "\n";
    for (const auto& [difficulty, best] : table)
        text += std::to_string(difficulty) + " " + std::to_string(best.Moves) + " " +
                std::to_string(best.Milliseconds) + "\n";
    return text;
}

bool ParseBestResults(const std::string& text, TBestTable& table) {
    table.clear();
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != Header)
        return false;
    // Without this a last line cut from "3 45 61000" to "3 45 610" would pass as a better time. An
    // empty text has already failed at getline, so back() has a character to read.
    if (text.back() != '\n')
        return false; // cut short
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word[4];
        words >> word[0] >> word[1] >> word[2] >> word[3];
        std::int64_t difficulty = 0, moves = 0, milliseconds = 0;
        // Putting the line together again from its words rejects tabs, doubled spaces and trailing
        // blanks; a missing word fails as an empty number, and a difficulty listed twice fails
        // too.
        if (!word[3].empty() || line != word[0] + " " + word[1] + " " + word[2] ||
            !ParseNumber(word[0], LargestDifficulty, difficulty) ||
            !ParseNumber(word[1], std::numeric_limits<std::uint32_t>::max(), moves) ||
            !ParseNumber(word[2], std::numeric_limits<std::int64_t>::max() / 10, milliseconds) ||
            table.count(static_cast<int>(difficulty))) {
            // Drops the lines already taken in, so that a bad file never yields half a table.
            table.clear();
            return false;
        }
        table[static_cast<int>(difficulty)] =
            TBestResult{static_cast<std::uint32_t>(moves), milliseconds};
    }
    return true;
}

std::string DataFolder() {
    // Only an absolute path counts, as the base directory rules say.
    const std::string data = AbsolutePathVariable("XDG_DATA_HOME");
    if (!data.empty())
        return data + "/voltrix";
    const std::string home = AbsolutePathVariable("HOME");
    if (!home.empty())
        return home + "/.local/share/voltrix";
    return {};
}

// Only a reference to calls is kept: it must outlive this object.
TBestResultsFile::TBestResultsFile(std::string folder, const TSystemCalls& calls)
    : m_folder(std::move(folder)), m_calls(calls) {}

std::string TBestResultsFile::Path() const {
    return m_folder + "/" + FileName;
}

TBestTable TBestResultsFile::Read(TProblem& problem, int& error) const {
    problem = TProblem::None;
    error = 0;
    TBestTable table;
    const int fd = m_calls.Open(Path().c_str(), O_RDONLY | NeverWaiting, 0);
    if (fd < 0) {
        if (errno != ENOENT) {
            error = errno;
            problem = TProblem::Unreadable;
        }
        return table;
    }
    TDescriptor file(m_calls, fd);
    struct stat s {};
    // The name may belong to a folder or a device. NotOurs leaves error at 0, here and below.
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        problem = TProblem::NotOurs;
        return table;
    }
    // The extra byte tells a file of exactly 16384 bytes, which is still parsed, from a longer
    // one, which is not.
    std::vector<std::uint8_t> bytes(LargestFile + 1);
    const ssize_t n = ReadUpTo(m_calls, fd, bytes.data(), bytes.size());
    if (n < 0) {
        error = errno;
        problem = TProblem::Unreadable;
        return table;
    }
    const std::string text(bytes.begin(), bytes.begin() + n);
    if (static_cast<std::size_t>(n) > LargestFile || !ParseBestResults(text, table))
        problem = TProblem::NotOurs;
    return table;
}

TBestResultsFile::TProblem TBestResultsFile::Write(const TBestTable& table, int& error) const {
    error = 0;
    // Reads errno when called, so it must come straight after the call that failed, before another
    // can change it.
    const auto failed = [&error] {
        error = errno;
        return TProblem::Unwritable;
    };
    if (!MakeFolders(m_folder))
        return failed();
    // Made in the same folder as the target, so that the rename below stays within one filesystem.
    TDurableFile file(m_calls, m_folder, 0666);
    if (file.Fd() < 0)
        return failed();
    const std::string text = FormatBestResults(table);
    // Cleared so that a WriteAll failure that sets no errno can be told from one that does.
    errno = 0;
    if (WriteAll(m_calls, file.Fd(), Path(), reinterpret_cast<const std::uint8_t*>(text.data()),
                 text.size())) {
        if (errno == 0)
            errno = ENOSPC; // a write that took nothing
        return failed();
    }
    // Must come before the rename: otherwise a crash could leave the final name on data that never
    // reached the disk.
    if (file.SyncAndClose() != 0)
        return failed();
    if (m_calls.Rename(file.Path().c_str(), Path().c_str()) != 0)
        return failed();
    // Only after the rename has worked, when the temporary name is gone.
    file.Placed();
    return TProblem::None;
}
