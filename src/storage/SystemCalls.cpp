// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/SystemCalls.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

// Passes each virtual call straight to the system, leaving the result and errno for the caller to
// judge. Nothing is retried here, so short reads and writes and EINTR reach the caller.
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

int TSystemCalls::Rename(const char* from, const char* to, unsigned flags) const {
    // AT_FDCWD resolves relative paths against the working directory, as plain rename does.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

int TSystemCalls::SetAttribute(int fd, const char* name, const void* value,
                               std::size_t size) const {
    // With flags 0 the attribute is created or, if present, replaced.
    return ::fsetxattr(fd, name, value, size, 0);
}

const TSystemCalls& TSystemCalls::Real() {
    // Built on the first call and shared by all later ones.
    static const TSystemCalls calls;
    return calls;
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
