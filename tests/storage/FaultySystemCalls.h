// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <limits>
#include <set>
#include <string>
#include <unistd.h>

// The system's calls with faults planted: a call that fails with an error, or reads and
// writes that stop after a number of bytes. Each fault strikes once (but a broken path's), so that
// what the file layer does to put things right afterwards goes through; a struck fault is cleared,
// hence mutable.
struct FaultySystemCalls : TSystemCalls {
    static constexpr std::size_t Never = std::numeric_limits<std::size_t>::max();

    mutable int openError = 0; // errno of the first open; 0: none
    mutable std::size_t readLimit = Never;
    mutable int readError = 0; // errno once readLimit bytes are read; 0: the end of the file
    mutable std::size_t writeLimit = Never;
    mutable int writeError = 0; // errno once writeLimit bytes are written; 0: nothing more written
    mutable int syncError = 0;
    mutable int closeError = 0; // the descriptor is closed all the same
    mutable int renameError = 0;
    mutable int setAttributeError = 0;
    // A failing disk under one file: once brokenAfter bytes have gone to it, every write to
    // it fails with brokenError, again and again, while other files are written as usual.
    std::string brokenPath;
    std::size_t brokenAfter = 0;
    int brokenError = EIO;
    // Only writes that start below this offset go through the broken part of the disk.
    std::size_t brokenBelow = Never;
    // The game dies instead, at once, where the disk would fail.
    bool killedAtBreak = false;

    int Open(const char* path, int flags, mode_t mode) const override {
        if (Strikes(openError))
            return -1;
        const int fd = TSystemCalls::Open(path, flags, mode);
        if (fd >= 0 && !brokenPath.empty() && brokenPath == path)
            broken.insert(fd);
        return fd;
    }
    ssize_t Read(int fd, void* data, std::size_t size) const override {
        return Transfer(read, readLimit, readError, size,
                        [&](std::size_t n) { return TSystemCalls::Read(fd, data, n); });
    }
    ssize_t Write(int fd, const void* data, std::size_t size) const override {
        if (broken.count(fd) && static_cast<std::size_t>(::lseek(fd, 0, SEEK_CUR)) < brokenBelow) {
            if (brokenWritten >= brokenAfter && killedAtBreak)
                ::raise(SIGKILL);
            if (brokenWritten >= brokenAfter) {
                errno = brokenError;
                return -1;
            }
            const ssize_t n =
                TSystemCalls::Write(fd, data, std::min(size, brokenAfter - brokenWritten));
            brokenWritten += n > 0 ? static_cast<std::size_t>(n) : 0;
            return n;
        }
        return Transfer(written, writeLimit, writeError, size,
                        [&](std::size_t n) { return TSystemCalls::Write(fd, data, n); });
    }
    int Sync(int fd) const override { return Strikes(syncError) ? -1 : TSystemCalls::Sync(fd); }
    int Close(int fd) const override {
        broken.erase(fd);
        const int result = TSystemCalls::Close(fd);
        return Strikes(closeError) ? -1 : result;
    }
    int Rename(const char* from, const char* to, unsigned flags) const override {
        return Strikes(renameError) ? -1 : TSystemCalls::Rename(from, to, flags);
    }
    int SetAttribute(int fd, const char* name, const void* value, std::size_t size) const override {
        return Strikes(setAttributeError) ? -1 : TSystemCalls::SetAttribute(fd, name, value, size);
    }

private:
    // Sets errno and disarms the fault.
    static bool Strikes(int& error) {
        if (error == 0)
            return false;
        errno = error;
        error = 0;
        return true;
    }
    template <typename Call>
    static ssize_t Transfer(std::size_t& done, std::size_t& limit, int& error, std::size_t size,
                            Call call) {
        if (limit != Never && done >= limit) {
            limit = Never;
            if (error == 0)
                return 0;
            errno = error;
            return -1;
        }
        const std::size_t n = limit == Never ? size : std::min(size, limit - done);
        const ssize_t result = call(n);
        if (result > 0)
            done += static_cast<std::size_t>(result);
        return result;
    }
    mutable std::size_t read = 0, written = 0;
    mutable std::set<int> broken; // descriptors open on brokenPath
    mutable std::size_t brokenWritten = 0;
};
