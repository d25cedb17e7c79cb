// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/CubeFile.h"

#include "storage/DurableFile.h"
#include "storage/FilePaths.h"
#include "storage/SaveBackup.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// An existing file to save over, opened as the kernel finds it through its name and links.
constexpr int ExistingFlags = O_RDWR | NeverWaiting;

// How often a save looks again at a target that changed under it before it gives up.
constexpr int Attempts = 5;

// How long a save waits for another game's save of the same file, and a load for any save.
constexpr int SaveLockSeconds = 10;
constexpr int LoadLockSeconds = 2;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether renames of this filesystem know nothing of RENAME_EXCHANGE or RENAME_NOREPLACE.
bool RenameFlagsUnknown(int error) {
    return error == EINVAL || error == ENOSYS;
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

// Where the kernel says an open file is, if that name holds it now; empty when it has none.
std::string PlaceOf(int fd, const struct stat& file) {
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    std::vector<char> name(PATH_MAX);
    const ssize_t n = ::readlink(link, name.data(), name.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= name.size() || name[0] != '/')
        return {};
    std::string path(name.data(), static_cast<std::size_t>(n));
    struct stat there {};
    if (::lstat(path.c_str(), &there) != 0 || !SameFile(there, file))
        return {};
    return path;
}

// Reads the whole of an open file from its start, or its first size bytes when it is too
// large to hold a backup; false with errno set.
bool ReadWhole(const TSystemCalls& calls, int fd, std::size_t size,
               std::vector<std::uint8_t>& bytes) {
    struct stat s {};
    if (::fstat(fd, &s) != 0)
        return false;
    const std::size_t length = static_cast<std::size_t>(s.st_size);
    // One byte more, to see a file that grew meanwhile.
    bytes.resize(length <= LargestBackedFile() ? std::max(size, length + 1) : size);
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    const ssize_t done = ReadUpTo(calls, fd, bytes.data(), bytes.size());
    if (done < 0)
        return false;
    bytes.resize(static_cast<std::size_t>(done));
    return true;
}

// The failed save whose old record could not be put back.
TStorageError NotRestored(const TStorageError& failure) {
    return {TStorageFault::NotRestored, failure.Number};
}

} // namespace

TStorageError TCubeFile::ReadRecord(const std::string& path, std::uint8_t* record,
                                    std::size_t size) const {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0)
        return IoErrorFromErrno(errno, path);
    if (!S_ISREG(s.st_mode))
        return IoFailure(IoError::AccessDenied);
    TDescriptor file(*m_calls, m_calls->Open(path.c_str(), O_RDONLY | NeverWaiting, 0));
    if (file.Fd() < 0)
        return IoErrorFromErrno(errno, path);
    // It may have been swapped for something else since.
    if (::fstat(file.Fd(), &s) != 0 || !S_ISREG(s.st_mode))
        return IoFailure(IoError::AccessDenied);
    // A save running now is let finish; one that holds on is not waited for long.
    LockFile(file.Fd(), LOCK_SH, LoadLockSeconds);
    std::vector<std::uint8_t> bytes;
    if (!ReadWhole(*m_calls, file.Fd(), size, bytes))
        return IoErrorFromErrno(errno, path);
    if (file.Close() != 0)
        return IoErrorFromErrno(errno, path);
    // A save in place that died leaves a backup that tells what the file stands for.
    const std::vector<std::uint8_t> whole = ResolveRecord(bytes);
    if (!whole.empty())
        std::memcpy(record, whole.data(), std::min(size, whole.size()));
    return whole.size() < size ? IoFailure(IoError::ReadBeyondEnd) : TStorageError{};
}

TStorageError TCubeFile::WriteRecord(const std::string& path, const std::uint8_t* record,
                                     std::size_t size) const {
    if (path.empty() || path.back() == '/')
        return IoFailure(IoError::PathNotFound);
    for (int attempt = 0; attempt < Attempts; ++attempt)
        if (const TAttempt done = TryWrite(path, record, size))
            return *done;
    // Something keeps swapping the target: it is not a file to write over.
    return IoFailure(IoError::AccessDenied);
}

TCubeFile::TAttempt TCubeFile::TryWrite(const std::string& path, const std::uint8_t* record,
                                        std::size_t size) const {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0) {
        if (errno != ENOENT)
            return IoErrorFromErrno(errno, path);
        return CreateNew(path, record, size);
    }
    // Only a regular file is written over; never opened for writing if it is something else.
    if (!S_ISREG(s.st_mode))
        return IoFailure(IoError::AccessDenied);
    TDescriptor file(*m_calls, m_calls->Open(path.c_str(), ExistingFlags, 0));
    if (file.Fd() < 0) {
        if (errno == ENOENT)
            return std::nullopt; // gone since it was looked at
        return IoErrorFromErrno(errno, path);
    }
    struct stat opened {};
    if (::fstat(file.Fd(), &opened) != 0)
        return IoErrorFromErrno(errno, path);
    if (!S_ISREG(opened.st_mode))
        return IoFailure(IoError::AccessDenied);
    if (opened.st_nlink == 0)
        return std::nullopt; // removed since it was opened
    // From here on only this file is written: in place through its descriptor, or replaced
    // where the kernel says it is, if the name there still holds it.
    const std::string place = PlaceOf(file.Fd(), opened);
    if (place.empty() || ReplacingChangesIt(place, opened))
        return WriteInPlace(file, path, opened, record, size);
    return Replace(place, &file, &opened, record, size);
}

TCubeFile::TAttempt TCubeFile::CreateNew(const std::string& path, const std::uint8_t* record,
                                         std::size_t size) const {
    struct stat s {};
    if (::lstat(path.c_str(), &s) != 0)
        return Replace(path, nullptr, nullptr, record, size);
    if (!S_ISLNK(s.st_mode))
        return std::nullopt; // made meanwhile
    // A link to a file still to be made: the kernel follows it and makes the file, as its
    // link protections allow; the next attempt saves over it.
    const int fd = m_calls->Open(path.c_str(), O_WRONLY | O_CREAT | NeverWaiting, 0666);
    if (fd < 0)
        return errno == ENOENT ? IoFailure(IoError::PathNotFound) : IoErrorFromErrno(errno, path);
    if (m_calls->Close(fd) != 0)
        return IoErrorFromErrno(errno, path);
    return std::nullopt;
}

TCubeFile::TAttempt TCubeFile::Replace(const std::string& target, TDescriptor* oldFile,
                                       const struct stat* old, const std::uint8_t* record,
                                       std::size_t size) const {
    // A game saving this file in place goes first.
    if (oldFile && !LockFile(oldFile->Fd(), LOCK_EX, SaveLockSeconds))
        return SystemFailure(EWOULDBLOCK);
    // A new file's mode is open's, from the umask or the folder's default ACL; an old file's
    // own mode is given to its replacement once it is written.
    TDurableFile file(*m_calls, FolderOf(target), old ? 0600 : 0666);
    if (file.Fd() < 0)
        return IoErrorFromErrno(errno, target);

    if (TStorageError error = WriteAll(*m_calls, file.Fd(), target, record, size))
        return error;
    struct stat made {};
    if (old) {
        // The old file's attributes and exact mode, or it is written in place.
        switch (file.TakeRightsOf(oldFile->Fd(), old->st_mode & 07777, made)) {
        case TDurableFile::TRights::Given:
            break;
        case TDurableFile::TRights::Refused:
            return WriteInPlace(*oldFile, target, *old, record, size);
        case TDurableFile::TRights::Failed:
            return IoErrorFromErrno(errno, target);
        }
    } else if (::fstat(file.Fd(), &made) != 0) {
        return IoErrorFromErrno(errno, target);
    }
    if (file.SyncAndClose() != 0)
        return IoErrorFromErrno(errno, target);

    const TAttempt placed = TakePlace(file.Path(), target, old);
    struct stat left {};
    if (placed && !*placed)
        file.Placed();
    else if (::lstat(file.Path().c_str(), &left) == 0 && !SameFile(left, made))
        file.Leave(); // another program's, that it moved there meanwhile: not ours to remove
    return placed;
}

TCubeFile::TAttempt TCubeFile::TakePlace(const std::string& temporary, const std::string& target,
                                         const struct stat* old) const {
    const unsigned flags = old ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (m_calls->Rename(temporary.c_str(), target.c_str(), flags) == 0) {
        if (!old)
            return TStorageError{};
        // The two swapped at once: what now has the temporary name must be what was checked.
        struct stat was {};
        if (::lstat(temporary.c_str(), &was) == 0 && SameFile(was, *old) && S_ISREG(was.st_mode)) {
            ::unlink(temporary.c_str());
            return TStorageError{};
        }
        if (m_calls->Rename(temporary.c_str(), target.c_str(), RENAME_EXCHANGE) != 0)
            return IoErrorFromErrno(errno, target);
        return std::nullopt;
    }
    if (errno == EEXIST && !old)
        return std::nullopt;
    if (!RenameFlagsUnknown(errno))
        return IoErrorFromErrno(errno, target);
    // A filesystem without those renames: look once more, as late as can be.
    struct stat now {};
    const bool same = old ? ::lstat(target.c_str(), &now) == 0 && SameFile(now, *old)
                          : ::lstat(target.c_str(), &now) != 0 && errno == ENOENT;
    if (!same)
        return std::nullopt;
    if (m_calls->Rename(temporary.c_str(), target.c_str(), 0) != 0)
        return IoErrorFromErrno(errno, target);
    return TStorageError{};
}

TCubeFile::TAttempt TCubeFile::WriteInPlace(TDescriptor& file, const std::string& path,
                                            const struct stat& checked, const std::uint8_t* record,
                                            std::size_t size) const {
    // Another game's save of this file goes first: it is never written over half done.
    if (!LockFile(file.Fd(), LOCK_EX, SaveLockSeconds))
        return SystemFailure(EWOULDBLOCK);
    struct stat s {};
    if (::fstat(file.Fd(), &s) != 0)
        return IoErrorFromErrno(errno, path);
    if (static_cast<std::size_t>(s.st_size) > LargestBackedFile())
        return IoFailure(IoError::AccessDenied);
    std::vector<std::uint8_t> bytes;
    if (!ReadWhole(*m_calls, file.Fd(), 0, bytes))
        return IoErrorFromErrno(errno, path);

    // The old record: what the file stands for. A save that died left a backup: the file is
    // first put right, so that a backup is never written over while the file needs it.
    const std::vector<std::uint8_t> old = ResolveRecord(bytes);
    if (old.size() != bytes.size()) {
        // Only a torn record is written again; a whole one just loses the backup after it.
        const bool whole = std::equal(old.begin(), old.end(), bytes.begin());
        TStorageError error;
        if (!whole)
            error = Overwrite(file.Fd(), path, old.data(), old.size());
        else if (::ftruncate(file.Fd(), static_cast<off_t>(old.size())) != 0 ||
                 m_calls->Sync(file.Fd()) != 0)
            error = IoErrorFromErrno(errno, path);
        if (error)
            return error;
    }

    const std::size_t start = BackupStart(old.size(), size);
    const std::vector<std::uint8_t> backup = EncodeBackup(start, old, record, size);
    TStorageError error =
        WriteAt(*m_calls, file.Fd(), path, static_cast<off_t>(start), backup.data(), backup.size());
    if (!error && m_calls->Sync(file.Fd()) != 0)
        error = IoErrorFromErrno(errno, path);
    if (error) {
        // The record itself is untouched: only the backup goes.
        if (::ftruncate(file.Fd(), static_cast<off_t>(old.size())) == 0)
            m_calls->Sync(file.Fd());
        return error;
    }
    if ((error = Overwrite(file.Fd(), path, record, size))) {
        if (Overwrite(file.Fd(), path, old.data(), old.size()))
            return NotRestored(error); // the backup stays in the file for the next load
        return error;
    }
    if (file.Close() != 0) {
        error = IoErrorFromErrno(errno, path);
        TDescriptor again(*m_calls, m_calls->Open(path.c_str(), ExistingFlags, 0));
        if (again.Fd() < 0 || ::fstat(again.Fd(), &s) != 0 || !SameFile(s, checked) ||
            !LockFile(again.Fd(), LOCK_EX, SaveLockSeconds) ||
            Overwrite(again.Fd(), path, old.data(), old.size()))
            return NotRestored(error);
        return error;
    }
    return TStorageError{};
}

// Writes data from the start, makes it durable, then cuts the file after it (and so any
// backup past it).
TStorageError TCubeFile::Overwrite(int fd, const std::string& target, const std::uint8_t* data,
                                   std::size_t size) const {
    if (TStorageError error = WriteAt(*m_calls, fd, target, 0, data, size))
        return error;
    if (m_calls->Sync(fd) != 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0 ||
        m_calls->Sync(fd) != 0)
        return IoErrorFromErrno(errno, target);
    return {};
}
