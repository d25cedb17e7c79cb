// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/CubeFile.h"

#include "storage/FileAttributes.h"
#include "storage/FileIo.h"
#include "storage/FilePaths.h"
#include "storage/StaleTemporaries.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace {

// A file written over in place, opened for its old record and the new one.
constexpr int InPlaceFlags = O_RDWR | O_NOFOLLOW | NeverWaiting;

// How often a save looks again at a target that changed under it before it gives up.
constexpr int Attempts = 5;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

TFileIdentity IdentityOf(const struct stat& s) {
    return {static_cast<std::uint64_t>(s.st_dev), static_cast<std::uint64_t>(s.st_ino), s.st_uid};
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

    // A save in place that died leaves a backup that tells what the file stands for.
    const std::string target = FollowLinks(path);
    const std::optional<TBackup> backup =
        static_cast<std::size_t>(s.st_size) <= LargestKeptRecord
            ? m_backups.Find(target.empty() ? path : target, IdentityOf(s))
            : std::nullopt;
    std::vector<std::uint8_t> current(backup ? static_cast<std::size_t>(s.st_size) + 1 : size);
    const ssize_t done = ReadUpTo(*m_calls, file.Fd(), current.data(), current.size());
    if (done < 0)
        return IoErrorFromErrno(errno, path);
    if (file.Close() != 0)
        return IoErrorFromErrno(errno, path);
    current.resize(static_cast<std::size_t>(done));
    const std::vector<std::uint8_t>& whole = backup ? ResolveRecord(current, *backup) : current;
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
    const std::string target = FollowLinks(path);
    if (target.empty())
        return IoErrorFromErrno(errno, path);
    struct stat s {};
    if (::lstat(target.c_str(), &s) != 0) {
        if (errno != ENOENT)
            return IoErrorFromErrno(errno, target);
        return Replace(target, nullptr, record, size);
    }
    if (S_ISLNK(s.st_mode))
        return std::nullopt; // a link since the links were followed
    // Only a regular file the user may change is written over.
    if (!S_ISREG(s.st_mode) || ::access(target.c_str(), W_OK) != 0)
        return IoFailure(IoError::AccessDenied);
    if (ReplacingChangesIt(target, s))
        return WriteInPlace(target, s, record, size);
    return Replace(target, &s, record, size);
}

TCubeFile::TAttempt TCubeFile::Replace(const std::string& target, const struct stat* old,
                                       const std::uint8_t* record, std::size_t size) const {
    const std::string folder = FolderOf(target);
    RemoveStaleTemporaries(folder);
    std::string temporary;
    TDescriptor file(*m_calls, CreateTemporary(*m_calls, folder, temporary));
    if (file.Fd() < 0)
        return IoErrorFromErrno(errno, target);
    TRemovedUnlessKept removed(temporary);

    if (TStorageError error = WriteAll(*m_calls, file.Fd(), target, record, size))
        return error;
    // The old file's attributes and exact mode, or it is written in place.
    const mode_t mode = old ? old->st_mode & 07777 : NewFileMode();
    if (old && !CopyAttributes(*m_calls, target, file.Fd()))
        return WriteInPlace(target, *old, record, size);
    struct stat made {};
    if (::fchmod(file.Fd(), mode) != 0 || ::fstat(file.Fd(), &made) != 0)
        return IoErrorFromErrno(errno, target);
    if (old && (made.st_mode & 07777) != mode)
        return WriteInPlace(target, *old, record, size); // a set-group bit not ours to give
    if (m_calls->Sync(file.Fd()) != 0)
        return IoErrorFromErrno(errno, target);
    if (file.Close() != 0)
        return IoErrorFromErrno(errno, target);

    const TAttempt placed = TakePlace(temporary, target, old);
    struct stat left {};
    if (placed && !*placed) {
        removed.Keep();
        // Make the new name durable too; the record itself already is.
        SyncFolder(folder);
    } else if (::lstat(temporary.c_str(), &left) == 0 && !SameFile(left, made)) {
        removed.Keep(); // another program's, that it moved there meanwhile: not ours to remove
    }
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

TCubeFile::TAttempt TCubeFile::WriteInPlace(const std::string& target, const struct stat& checked,
                                            const std::uint8_t* record, std::size_t size) const {
    TDescriptor file(*m_calls, m_calls->Open(target.c_str(), InPlaceFlags, 0));
    if (file.Fd() < 0) {
        if (errno == ELOOP)
            return std::nullopt; // a link since it was checked
        return IoErrorFromErrno(errno, target);
    }
    struct stat s {};
    if (::fstat(file.Fd(), &s) != 0)
        return IoErrorFromErrno(errno, target);
    if (!SameFile(s, checked))
        return std::nullopt;
    if (!S_ISREG(s.st_mode) || static_cast<std::size_t>(s.st_size) > LargestKeptRecord)
        return IoFailure(IoError::AccessDenied);

    // The old record: what the file stands for, if a save that died left it torn.
    std::vector<std::uint8_t> old(static_cast<std::size_t>(s.st_size));
    const ssize_t kept = ReadUpTo(*m_calls, file.Fd(), old.data(), old.size());
    if (kept < 0)
        return IoErrorFromErrno(errno, target);
    old.resize(static_cast<std::size_t>(kept));
    const TFileIdentity identity = IdentityOf(s);
    if (const std::optional<TBackup> backup = m_backups.Find(target, identity))
        old = ResolveRecord(old, *backup);

    TWrittenBackup backup;
    if (TStorageError error = m_backups.Write(target, identity, old, record, size, backup))
        return error;
    if (TStorageError error = Overwrite(file.Fd(), target, record, size)) {
        if (Overwrite(file.Fd(), target, old.data(), old.size()))
            return NotRestored(error); // the backup stays for the next load
        TSaveBackups::Remove(backup);
        return error;
    }
    if (file.Close() != 0) {
        const TStorageError error = IoErrorFromErrno(errno, target);
        TDescriptor again(*m_calls, m_calls->Open(target.c_str(), InPlaceFlags, 0));
        if (again.Fd() < 0 || ::fstat(again.Fd(), &s) != 0 || !SameFile(s, checked) ||
            Overwrite(again.Fd(), target, old.data(), old.size()))
            return NotRestored(error);
        TSaveBackups::Remove(backup);
        return error;
    }
    TSaveBackups::Remove(backup);
    return TStorageError{};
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
