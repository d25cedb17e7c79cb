// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/FileIo.h"
#include "storage/IoError.h"
#include "storage/SystemCalls.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Files of one fixed-size record.
class TCubeFile {
public:
    explicit TCubeFile(const TSystemCalls& calls = TSystemCalls::Real()) : m_calls(&calls) {}

    // Reads the first size bytes of a regular file; fewer is error 100. Never waits: a pipe,
    // a device or a socket is refused without being read. A file a save left torn gives the
    // whole record it stands for, through any of its names and to anyone who may read it.
    TStorageError ReadRecord(const std::string& path, std::uint8_t* record, std::size_t size) const;

    // Replaces the file with the record, so that a failure or a crash leaves an existing file
    // as it was. A symbolic link is followed and kept. The record goes to a new file in the
    // same folder, with the old one's mode and attributes, is flushed to disk, then takes the
    // old one's place; where that would change the file for others (hard links, another
    // owner or group, a folder the player may not change, attributes that cannot be copied),
    // the record is written in place behind a backup of the old one, kept in the file itself,
    // under an advisory lock that other games' saves wait for. Links are the kernel's to
    // follow, with its protections; what the name named when the save began is all it
    // writes. A new file gets its mode as any program's does. Anything but a regular file is
    // refused, even when swapped in while the save runs.
    TStorageError WriteRecord(const std::string& path, const std::uint8_t* record,
                              std::size_t size) const;

    // Tests stand in for the system to provoke failures.
    void SetSystemCalls(const TSystemCalls& calls) { m_calls = &calls; }

private:
    // No value: the target changed between its check and the write, nothing was changed.
    using TAttempt = std::optional<TStorageError>;

    TAttempt TryWrite(const std::string& path, const std::uint8_t* record, std::size_t size) const;
    TAttempt CreateNew(const std::string& path, const std::uint8_t* record, std::size_t size) const;
    TAttempt Replace(const std::string& target, TDescriptor* oldFile, const struct stat* old,
                     const std::uint8_t* record, std::size_t size) const;
    TAttempt TakePlace(const std::string& temporary, const std::string& target,
                       const struct stat* old) const;
    TAttempt WriteInPlace(TDescriptor& file, const std::string& path, const struct stat& checked,
                          const std::uint8_t* record, std::size_t size) const;
    TStorageError Overwrite(int fd, const std::string& target, const std::uint8_t* data,
                            std::size_t size) const;

    const TSystemCalls* m_calls;
};
