// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/SystemCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int TSystemCalls::Open(const char* path, int flags, mode_t mode) const {
    return ::open(path, flags, mode);
}

ssize_t TSystemCalls::Read(int fd, void* data, std::size_t size) const {
    return ::read(fd, data, size);
}

ssize_t TSystemCalls::Write(int fd, const void* data, std::size_t size) const {
    return ::write(fd, data, size);
}

int TSystemCalls::Sync(int fd) const {
    return ::fsync(fd);
}

int TSystemCalls::Close(int fd) const {
    return ::close(fd);
}

int TSystemCalls::Rename(const char* from, const char* to) const {
    return ::rename(from, to);
}

const TSystemCalls& TSystemCalls::Real() {
    static const TSystemCalls calls;
    return calls;
}
