// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/StorageError.h"
#include "storage/SystemCalls.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A file written over in place is torn if the game dies in the middle. So its old record is
// first made durable in a backup, named after the file's device and inode so that every name
// of the file finds it; the file's new record is known by its size and checksum. Whatever
// the file holds after a crash, the backup tells which whole record it stands for.

struct TFileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint32_t Owner = 0;
};

struct TBackup {
    std::vector<std::uint8_t> Old;
    std::uint32_t NewSize = 0;
    std::uint32_t NewCrc = 0;
};

std::vector<std::uint8_t> EncodeBackup(const TFileIdentity& file, const std::uint8_t* old,
                                       std::size_t oldSize, const std::uint8_t* record,
                                       std::size_t size);
// The backup in bytes, if it is whole and is the given file's.
std::optional<TBackup> DecodeBackup(const std::vector<std::uint8_t>& bytes,
                                    const TFileIdentity& file);

// What a file stands for, given its backup: what it holds if that is whole, the new record
// or the old one, else the old one from the backup.
const std::vector<std::uint8_t>& ResolveRecord(const std::vector<std::uint8_t>& current,
                                               const TBackup& backup);

// A backup on disk, and the folders made for it, taken away with it when left empty.
struct TWrittenBackup {
    std::string Path;
    std::vector<std::string> MadeFolders;
};

// Backups beside their file or, where its folder may not be written, in the player's state
// folder ($XDG_STATE_HOME/voltrix, by default ~/.local/state/voltrix).
class TSaveBackups {
public:
    explicit TSaveBackups(const TSystemCalls& calls) : m_calls(&calls) {}
    void SetSystemCalls(const TSystemCalls& calls) { m_calls = &calls; }

    // The backup of the file at target, if one of the player's or the file's owner is there.
    std::optional<TBackup> Find(const std::string& target, const TFileIdentity& file) const;

    // Makes the backup durable before the file is written; errors are reported for target.
    TStorageError Write(const std::string& target, const TFileIdentity& file,
                        const std::vector<std::uint8_t>& old, const std::uint8_t* record,
                        std::size_t size, TWrittenBackup& written) const;

    // Once the new record is durable in the file.
    static void Remove(const TWrittenBackup& written);

private:
    TStorageError WriteIn(const std::string& folder, const std::string& name,
                          const std::string& target, const std::vector<std::uint8_t>& bytes) const;

    const TSystemCalls* m_calls;
};
