// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/IoError.h"
#include "storage/SystemCalls.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Files of one fixed-size record.
class TCubeFile {
public:
    explicit TCubeFile(const TSystemCalls& calls = TSystemCalls::Real()) : m_calls(&calls) {}

    // Reads the first size bytes of a regular file; fewer is error 100. Never waits: a pipe,
    // a device or a socket is refused without being read.
    TStorageError ReadRecord(const std::string& path, std::uint8_t* record, std::size_t size) const;

    // Replaces the file with the record, so that a failure leaves an existing file as it was.
    // A symbolic link is followed and kept. The record goes to a new file in the same folder,
    // is flushed to disk, then renamed over the old one; where that would change the file for
    // others (hard links, another owner or group, a folder the player may not change), the
    // record is written in place and the old one put back on a failure. Anything but a
    // regular file is refused.
    TStorageError WriteRecord(const std::string& path, const std::uint8_t* record,
                              std::size_t size) const;

    // Tests stand in for the system to provoke failures.
    void SetSystemCalls(const TSystemCalls& calls) { m_calls = &calls; }

private:
    TStorageError Replace(const std::string& target, unsigned mode, const std::uint8_t* record,
                          std::size_t size) const;
    TStorageError WriteInPlace(const std::string& target, const std::uint8_t* record,
                               std::size_t size) const;
    TStorageError Overwrite(int fd, const std::string& target, const std::uint8_t* data,
                            std::size_t size) const;

    const TSystemCalls* m_calls;
};
