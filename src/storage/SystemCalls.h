// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include <sys/types.h>

// The system calls through which the file layer reads and writes. Tests stand in for them to
// provoke what a machine rarely does: a full disk, a failing flush, a refused rename.
class TSystemCalls {
public:
    virtual ~TSystemCalls() = default;
    virtual int Open(const char* path, int flags, mode_t mode) const;
    virtual ssize_t Read(int fd, void* data, std::size_t size) const;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) const;
    virtual int Sync(int fd) const;
    virtual int Close(int fd) const;
    // rename, or with RENAME_EXCHANGE or RENAME_NOREPLACE as renameat2 takes them.
    virtual int Rename(const char* from, const char* to, unsigned flags = 0) const;
    virtual int SetAttribute(int fd, const char* name, const void* value, std::size_t size) const;

    // The system's own calls.
    static const TSystemCalls& Real();
};

// Lets a write past the file size limit fail with EFBIG instead of killing the process, so
// that a save can put the old record back and say so.
void IgnoreFileSizeSignal();
