// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/StorageError.h"
#include "storage/SystemCalls.h"

#include <fcntl.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The small tools of the file layer's reads and writes.

// An open descriptor, closed on every way out unless closed by hand first.
class TDescriptor {
public:
    TDescriptor(const TSystemCalls& calls, int fd) : m_calls(calls), m_fd(fd) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor();
    int Fd() const { return m_fd; }
    // The result of close; the descriptor is released even when close reports an error.
    int Close();

private:
    const TSystemCalls& m_calls;
    int m_fd;
};

// A file whose path is removed on every way out unless kept.
class TRemovedUnlessKept {
public:
    explicit TRemovedUnlessKept(std::string path) : m_path(std::move(path)) {}
    TRemovedUnlessKept(const TRemovedUnlessKept&) = delete;
    TRemovedUnlessKept& operator=(const TRemovedUnlessKept&) = delete;
    ~TRemovedUnlessKept();
    void Keep() { m_kept = true; }

private:
    std::string m_path;
    bool m_kept = false;
};

// Flags that never wait on a pipe or a device, nor make a terminal ours.
inline constexpr int NeverWaiting = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The largest file whose old record a save keeps, in memory and in a backup.
inline constexpr std::size_t LargestKeptRecord = 16 << 20;

// Creates a new temporary file in folder, its name short enough beside any legal name, with
// mode as open gives it (less the umask, or as the folder's default ACL says); -1 with errno
// set on failure.
int CreateTemporary(const TSystemCalls& calls, const std::string& folder, std::string& path,
                    mode_t mode);

// Takes an advisory lock (flock's LOCK_SH or LOCK_EX) on an open file, waiting for whoever
// holds it for at most seconds; true when held, or when the filesystem has no locks.
bool LockFile(int fd, int operation, int seconds);

// Reads up to size bytes: how many, or -1 with errno set.
ssize_t ReadUpTo(const TSystemCalls& calls, int fd, std::uint8_t* data, std::size_t size);

// Writes all size bytes (at offset); errors are reported for target.
TStorageError WriteAll(const TSystemCalls& calls, int fd, const std::string& target,
                       const std::uint8_t* data, std::size_t size);
TStorageError WriteAt(const TSystemCalls& calls, int fd, const std::string& target, off_t offset,
                      const std::uint8_t* data, std::size_t size);

// Makes the names in folder durable; the files' data must already be.
void SyncFolder(const std::string& folder);
