// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/CubeFile.h"

#include "storage/FilePaths.h"
#include "storage/StaleTemporaries.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <vector>

namespace {

// An open descriptor, closed on every way out unless closed by hand first.
class Descriptor {
public:
    Descriptor(const TSystemCalls& calls, int fd) : m_calls(calls), m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0)
            m_calls.Close(m_fd);
    }
    int Fd() const { return m_fd; }
    int Close() {
        const int result = m_calls.Close(m_fd);
        m_fd = -1; // released even when close reports an error
        return result;
    }

private:
    const TSystemCalls& m_calls;
    int m_fd;
};

// A file whose path is removed on every way out unless kept.
class RemovedUnlessKept {
public:
    explicit RemovedUnlessKept(std::string path) : m_path(std::move(path)) {}
    RemovedUnlessKept(const RemovedUnlessKept&) = delete;
    RemovedUnlessKept& operator=(const RemovedUnlessKept&) = delete;
    ~RemovedUnlessKept() {
        if (!m_kept)
            ::unlink(m_path.c_str());
    }
    void Keep() { m_kept = true; }

private:
    std::string m_path;
    bool m_kept = false;
};

// Flags that never wait on a pipe or a device, nor make a terminal ours.
constexpr int NeverWaiting = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// A file written over in place, opened for its old record and the new one.
constexpr int InPlaceFlags = O_RDWR | O_NOFOLLOW | NeverWaiting;

// The largest file written over in place: its old record is kept in memory meanwhile.
constexpr off_t LargestKeptRecord = 16 << 20;

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Creates a new temporary file in folder, its name short enough beside any legal name.
int CreateTemporary(const TSystemCalls& calls, const std::string& folder, std::string& path) {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof TemporaryLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + "/" + TemporaryPrefix;
        for (int i = 0; i < TemporarySuffixLength; ++i)
            path += TemporaryLetters[letter(device)];
        const int fd =
            calls.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Reads up to size bytes: how many, or -1 with errno set.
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
        if (n == 0)
            return IoFailure(IoError::DiskFull);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Whether replacing the file by rename would change it for someone else.
bool ReplacingChangesIt(const std::string& target, const struct stat& file) {
    if (file.st_nlink > 1 || file.st_uid != ::geteuid())
        return true;
    const std::string folder = FolderOf(target);
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0 || ::access(folder.c_str(), W_OK | X_OK) != 0)
        return true;
    // The group a new file would get.
    const gid_t group = (dir.st_mode & S_ISGID) ? dir.st_gid : ::getegid();
    return file.st_gid != group;
}

} // namespace

TStorageError TCubeFile::ReadRecord(const std::string& path, std::uint8_t* record,
                                    std::size_t size) const {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0)
        return IoErrorFromErrno(errno, path);
    if (!S_ISREG(s.st_mode))
        return IoFailure(IoError::AccessDenied);
    Descriptor file(*m_calls, m_calls->Open(path.c_str(), O_RDONLY | NeverWaiting, 0));
    if (file.Fd() < 0)
        return IoErrorFromErrno(errno, path);
    // It may have been swapped for something else since.
    if (::fstat(file.Fd(), &s) != 0 || !S_ISREG(s.st_mode))
        return IoFailure(IoError::AccessDenied);
    const ssize_t done = ReadUpTo(*m_calls, file.Fd(), record, size);
    if (done < 0)
        return IoErrorFromErrno(errno, path);
    if (file.Close() != 0)
        return IoErrorFromErrno(errno, path);
    return static_cast<std::size_t>(done) < size ? IoFailure(IoError::ReadBeyondEnd)
                                                 : TStorageError{};
}

TStorageError TCubeFile::WriteRecord(const std::string& path, const std::uint8_t* record,
                                     std::size_t size) const {
    if (path.empty() || path.back() == '/')
        return IoFailure(IoError::PathNotFound);
    const std::string target = FollowLinks(path);
    if (target.empty())
        return IoErrorFromErrno(errno, path);
    struct stat s {};
    if (::stat(target.c_str(), &s) != 0) {
        if (errno != ENOENT)
            return IoErrorFromErrno(errno, target);
        return Replace(target, NewFileMode(), record, size);
    }
    // Only a regular file the user may change is written over.
    if (!S_ISREG(s.st_mode) || ::access(target.c_str(), W_OK) != 0)
        return IoFailure(IoError::AccessDenied);
    if (ReplacingChangesIt(target, s))
        return WriteInPlace(target, record, size);
    return Replace(target, s.st_mode & 07777, record, size);
}

TStorageError TCubeFile::Replace(const std::string& target, unsigned mode,
                                 const std::uint8_t* record, std::size_t size) const {
    const std::string folder = FolderOf(target);
    RemoveStaleTemporaries(folder);
    std::string temporary;
    Descriptor file(*m_calls, CreateTemporary(*m_calls, folder, temporary));
    if (file.Fd() < 0)
        return IoErrorFromErrno(errno, target);
    RemovedUnlessKept removed(temporary);
    ::fchmod(file.Fd(), mode);

    if (TStorageError error = WriteAll(*m_calls, file.Fd(), target, record, size))
        return error;
    if (m_calls->Sync(file.Fd()) != 0)
        return IoErrorFromErrno(errno, target);
    if (file.Close() != 0)
        return IoErrorFromErrno(errno, target);
    if (m_calls->Rename(temporary.c_str(), target.c_str()) != 0)
        return IoErrorFromErrno(errno, target);
    removed.Keep();

    // Make the new name durable too; the record itself already is.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

TStorageError TCubeFile::WriteInPlace(const std::string& target, const std::uint8_t* record,
                                      std::size_t size) const {
    Descriptor file(*m_calls, m_calls->Open(target.c_str(), InPlaceFlags, 0));
    if (file.Fd() < 0)
        return IoErrorFromErrno(errno, target);
    struct stat s {};
    if (::fstat(file.Fd(), &s) != 0 || !S_ISREG(s.st_mode) || s.st_size > LargestKeptRecord)
        return IoFailure(IoError::AccessDenied);

    // The old record, to put back on a failure.
    std::vector<std::uint8_t> old(static_cast<std::size_t>(s.st_size));
    const ssize_t kept = ReadUpTo(*m_calls, file.Fd(), old.data(), old.size());
    if (kept < 0)
        return IoErrorFromErrno(errno, target);
    old.resize(static_cast<std::size_t>(kept));

    if (TStorageError error = Overwrite(file.Fd(), target, record, size)) {
        Overwrite(file.Fd(), target, old.data(), old.size());
        return error;
    }
    if (file.Close() != 0) {
        const int error = errno;
        Descriptor again(*m_calls, m_calls->Open(target.c_str(), InPlaceFlags, 0));
        if (again.Fd() >= 0)
            Overwrite(again.Fd(), target, old.data(), old.size());
        return IoErrorFromErrno(error, target);
    }
    return {};
}

TStorageError TCubeFile::Overwrite(int fd, const std::string& target, const std::uint8_t* data,
                                   std::size_t size) const {
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return IoErrorFromErrno(errno, target);
    if (TStorageError error = WriteAll(*m_calls, fd, target, data, size))
        return error;
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || m_calls->Sync(fd) != 0)
        return IoErrorFromErrno(errno, target);
    return {};
}
