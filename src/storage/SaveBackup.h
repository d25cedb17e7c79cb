// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A file written over in place is torn if the game dies in the middle. So before its first
// byte changes, the save puts a backup in the file itself, past both records: the old record,
// the new one and a checksum. Every name of the file leads to it, every user who may read the
// file reads it, a whole copy of the file keeps it; a file written anew by any program, or a
// new file on a freed inode, has none. A load reads only the record's bytes from the start,
// so a file with a backup loads as before; a finished save cuts the backup off.

struct TBackup {
    std::size_t Start = 0; // where the backup begins in the file
    std::size_t OldSize = 0;
    // A save killed while it wrote the backup leaves only its start, and its file untouched.
    bool Whole = false;
    std::vector<std::uint8_t> Old; // a whole backup's
    std::vector<std::uint8_t> New;
};

// Where a save puts the backup: a page boundary past both records.
std::size_t BackupStart(std::size_t oldSize, std::size_t newSize);

// The backup's bytes, to be written at BackupStart and to end the file.
std::vector<std::uint8_t> EncodeBackup(std::size_t start, const std::vector<std::uint8_t>& old,
                                       const std::uint8_t* record, std::size_t size);

// The backup in the file's bytes, if there is one: its start (with a checksum of its own) on a
// page boundary, whole if it ends the file.
std::optional<TBackup> DecodeBackup(const std::vector<std::uint8_t>& file);

// What the bytes before the backup hold: the old record, the new one, the two mixed block for
// block (each block of 512 bytes the old one's, the new one's, or the start of one and the
// rest of the other), or anything else.
enum class THead { Old, New, Torn, Other };
THead HeadOf(const std::vector<std::uint8_t>& file, const TBackup& backup);

// The file's bytes as they stand for a record: the old record for a torn file, else the file
// itself without its backup.
std::vector<std::uint8_t> ResolveRecord(const std::vector<std::uint8_t>& file);

// The largest file a save or a load reads whole: a backup of the largest record kept.
std::size_t LargestBackedFile();
