// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/FileIo.h"

#include "storage/IoError.h"
#include "storage/StaleTemporaries.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

// Holds the low-level steps of reading and saving: descriptors that close themselves, temporary
// files that remove themselves, transfers that go on until complete, file locks and the flush of a
// folder. Most failures are told through errno or a TStorageError, so callers must look at errno
// before another call changes it.
TDescriptor::~TDescriptor() {
    if (m_fd >= 0)
        m_calls.Close(m_fd);
}

int TDescriptor::Close() {
    const int result = m_calls.Close(m_fd);
    // Forgotten even when closing failed: the number may already belong to another file, which the
    // destructor would then close.
    m_fd = -1;
    return result;
}

TRemovedUnlessKept::~TRemovedUnlessKept() {
    if (!m_kept)
        ::unlink(m_path.c_str());
}

int CreateTemporary(const TSystemCalls& calls, const std::string& folder, std::string& path,
                    mode_t mode) {
    std::random_device device;
    // The bounds are inclusive and sizeof counts the ending zero: three letters make sizeof 4 and
    // indexes 0 to 2.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof TemporaryLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + "/" + TemporaryPrefix;
        for (int i = 0; i < TemporarySuffixLength; ++i)
            path += TemporaryLetters[letter(device)];
        // O_EXCL makes the call fail on a name that exists, even a symbolic link, so no existing
        // file is opened or overwritten.
        const int fd =
            calls.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Only a taken name is worth another try; any other error would meet the next name too.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// A short read is not yet the end, so it asks again for the rest. A result below size therefore
// means the file ended; an error gives -1 even after some bytes were read.
ssize_t ReadUpTo(const TSystemCalls& calls, int fd, std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = calls.Read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

TStorageError WriteAll(const TSystemCalls& calls, int fd, const std::string& target,
                       const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = calls.Write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return IoErrorFromErrno(errno, target);
        // Without this a write that takes nothing, yet reports no error, would loop forever.
        if (n == 0)
            return IoFailure(IoError::DiskFull);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Moves the descriptor's own position, which stays behind the written bytes afterwards.
TStorageError WriteAt(const TSystemCalls& calls, int fd, const std::string& target, off_t offset,
                      const std::uint8_t* data, std::size_t size) {
    if (::lseek(fd, offset, SEEK_SET) != offset)
        return IoErrorFromErrno(errno, target);
    return WriteAll(calls, fd, target, data, size);
}

// Polls instead of blocking, so that the wait can end at the deadline. The lock is tried before
// the clock is read, so even 0 seconds gives one attempt. True means go ahead, not that a lock is
// held.
bool LockFile(int fd, int operation, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true; // no locks here: nothing to wait for
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Flushing a file does not cover its entry in the folder, so a new name needs this as well. Errors
// are not reported to the caller.
void SyncFolder(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}
