// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/SaveBackup.h"

#include "storage/ByteOrder.h"
#include "storage/Crc32.h"
#include "storage/FileIo.h"
#include "storage/FilePaths.h"
#include "storage/IoError.h"
#include "storage/StaleTemporaries.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Magic[8] = {'V', 'X', 'B', 'A', 'C', 'K', 'U', 'P'};
constexpr std::size_t HeaderSize = 40; // magic, device, inode, old size and CRC, new size and CRC
constexpr std::size_t TrailerSize = 4; // CRC of all before it

std::string BackupName(const TFileIdentity& file) {
    char name[64];
    std::snprintf(name, sizeof name, ".voltrix-backup-%llx-%llx",
                  static_cast<unsigned long long>(file.Device),
                  static_cast<unsigned long long>(file.Inode));
    return name;
}

std::string StateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/voltrix";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state/voltrix";
    return {};
}

// Makes folder and the missing folders above it, private; those made, outermost first.
bool MakeFolders(const std::string& folder, std::vector<std::string>& made) {
    struct stat s {};
    if (::stat(folder.c_str(), &s) == 0)
        return S_ISDIR(s.st_mode);
    if (errno != ENOENT || folder == "/" || folder.empty())
        return false;
    if (!MakeFolders(FolderOf(folder), made))
        return false;
    if (::mkdir(folder.c_str(), 0700) != 0)
        return errno == EEXIST && ::stat(folder.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
    made.push_back(folder);
    return true;
}

std::optional<std::vector<std::uint8_t>>
ReadBackupFile(const TSystemCalls& calls, const std::string& path, const TFileIdentity& file) {
    TDescriptor fd(calls, calls.Open(path.c_str(), O_RDONLY | O_NOFOLLOW | NeverWaiting, 0));
    struct stat s {};
    if (fd.Fd() < 0 || ::fstat(fd.Fd(), &s) != 0 || !S_ISREG(s.st_mode) ||
        (s.st_uid != ::geteuid() && s.st_uid != file.Owner) ||
        static_cast<std::size_t>(s.st_size) > HeaderSize + LargestKeptRecord + TrailerSize)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(s.st_size));
    if (ReadUpTo(calls, fd.Fd(), bytes.data(), bytes.size()) != s.st_size)
        return std::nullopt;
    return bytes;
}

} // namespace

std::vector<std::uint8_t> EncodeBackup(const TFileIdentity& file, const std::uint8_t* old,
                                       std::size_t oldSize, const std::uint8_t* record,
                                       std::size_t size) {
    std::vector<std::uint8_t> bytes(HeaderSize + oldSize + TrailerSize);
    std::memcpy(bytes.data(), Magic, sizeof Magic);
    PutU64(&bytes[8], file.Device);
    PutU64(&bytes[16], file.Inode);
    PutU32(&bytes[24], static_cast<std::uint32_t>(oldSize));
    PutU32(&bytes[28], Crc32(old, oldSize));
    PutU32(&bytes[32], static_cast<std::uint32_t>(size));
    PutU32(&bytes[36], Crc32(record, size));
    if (oldSize > 0)
        std::memcpy(&bytes[HeaderSize], old, oldSize);
    const std::size_t body = HeaderSize + oldSize;
    PutU32(&bytes[body], Crc32(bytes.data(), body));
    return bytes;
}

std::optional<TBackup> DecodeBackup(const std::vector<std::uint8_t>& bytes,
                                    const TFileIdentity& file) {
    if (bytes.size() < HeaderSize + TrailerSize ||
        std::memcmp(bytes.data(), Magic, sizeof Magic) != 0 || GetU64(&bytes[8]) != file.Device ||
        GetU64(&bytes[16]) != file.Inode)
        return std::nullopt;
    const std::size_t oldSize = GetU32(&bytes[24]);
    const std::size_t body = HeaderSize + oldSize;
    if (bytes.size() != body + TrailerSize || GetU32(&bytes[body]) != Crc32(bytes.data(), body))
        return std::nullopt;
    TBackup backup;
    backup.Old.assign(bytes.begin() + HeaderSize, bytes.begin() + static_cast<long>(body));
    if (Crc32(backup.Old.data(), backup.Old.size()) != GetU32(&bytes[28]))
        return std::nullopt;
    backup.NewSize = GetU32(&bytes[32]);
    backup.NewCrc = GetU32(&bytes[36]);
    return backup;
}

const std::vector<std::uint8_t>& ResolveRecord(const std::vector<std::uint8_t>& current,
                                               const TBackup& backup) {
    const bool isNew =
        current.size() == backup.NewSize && Crc32(current.data(), current.size()) == backup.NewCrc;
    return isNew || current == backup.Old ? current : backup.Old;
}

std::optional<TBackup> TSaveBackups::Find(const std::string& target,
                                          const TFileIdentity& file) const {
    const std::string name = BackupName(file);
    const std::string state = StateFolder();
    for (const std::string& folder : {FolderOf(target), state}) {
        if (folder.empty())
            continue;
        if (const auto bytes = ReadBackupFile(*m_calls, folder + "/" + name, file))
            if (auto backup = DecodeBackup(*bytes, file))
                return backup;
    }
    return std::nullopt;
}

TStorageError TSaveBackups::Write(const std::string& target, const TFileIdentity& file,
                                  const std::vector<std::uint8_t>& old, const std::uint8_t* record,
                                  std::size_t size, TWrittenBackup& written) const {
    const std::vector<std::uint8_t> bytes =
        EncodeBackup(file, old.data(), old.size(), record, size);
    const std::string name = BackupName(file);
    const std::string beside = FolderOf(target);
    const TStorageError error = WriteIn(beside, name, target, bytes);
    if (!error) {
        written = {beside + "/" + name, {}};
        return {};
    }
    // A folder the player may not write: the state folder, made if need be.
    const std::string state = StateFolder();
    std::vector<std::string> made;
    if (error != IoFailure(IoError::AccessDenied) || state.empty() || !MakeFolders(state, made))
        return error;
    if (WriteIn(state, name, target, bytes)) {
        Remove({{}, made});
        return error;
    }
    // The game's own folder goes with its last backup, even when an older save made it.
    if (made.empty() || made.back() != state)
        made.push_back(state);
    written = {state + "/" + name, made};
    return {};
}

TStorageError TSaveBackups::WriteIn(const std::string& folder, const std::string& name,
                                    const std::string& target,
                                    const std::vector<std::uint8_t>& bytes) const {
    RemoveStaleTemporaries(folder);
    std::string temporary;
    TDescriptor fd(*m_calls, CreateTemporary(*m_calls, folder, temporary));
    if (fd.Fd() < 0)
        return IoErrorFromErrno(errno, target);
    TRemovedUnlessKept removed(temporary);
    if (TStorageError error = WriteAll(*m_calls, fd.Fd(), target, bytes.data(), bytes.size()))
        return error;
    if (m_calls->Sync(fd.Fd()) != 0 || fd.Close() != 0)
        return IoErrorFromErrno(errno, target);
    if (m_calls->Rename(temporary.c_str(), (folder + "/" + name).c_str()) != 0)
        return IoErrorFromErrno(errno, target);
    removed.Keep();
    SyncFolder(folder);
    return {};
}

void TSaveBackups::Remove(const TWrittenBackup& written) {
    if (!written.Path.empty())
        ::unlink(written.Path.c_str());
    for (auto folder = written.MadeFolders.rbegin(); folder != written.MadeFolders.rend(); ++folder)
        ::rmdir(folder->c_str());
}
