// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <sys/types.h>

// An input/output error as the game reports it: the run time's number and its French text.
struct TIoError {
    int Number = 0; // 0: no error
    std::string Text;
    explicit operator bool() const { return Number != 0; }
};

namespace IoError {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
} // namespace IoError

// The error of a number, with its text: "Fichier introuvable", ..., "Erreur E/S n".
TIoError MakeIoError(int number);

// The game's error for a failed system call on path, from its errno.
TIoError IoErrorFromErrno(int error, const std::string& path);

// Files of one fixed-size record.
class TCubeFile {
public:
    using WriteFunction = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

    // Reads the first size bytes of the file; fewer is error 100.
    TIoError ReadRecord(const std::string& path, std::uint8_t* record, std::size_t size) const;

    // Replaces the file with the record, so that a failure leaves an existing file as it was:
    // the record goes to a new file in the same folder, is flushed to disk, then renamed over.
    TIoError WriteRecord(const std::string& path, const std::uint8_t* record,
                         std::size_t size) const;

    // Tests stand in for the system's write() to provoke what the machine cannot (a full disk).
    void SetWriteFunction(WriteFunction write) { m_write = std::move(write); }

private:
    WriteFunction m_write;
};
