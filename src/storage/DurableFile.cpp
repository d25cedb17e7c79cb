// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/DurableFile.h"

#include "storage/FileAttributes.h"
#include "storage/StaleTemporaries.h"

namespace {

// Carries a new file from its creation in the target's folder to its final name. Rights are taken
// and data written while the descriptor is open, then comes SyncAndClose, and Placed only once the
// file has its new name. Until Placed or Leave is called, destruction removes it.
int Create(const TSystemCalls& calls, const std::string& folder, std::string& path, mode_t mode) {
    RemoveStaleTemporaries(folder);
    return CreateTemporary(calls, folder, path, mode);
}

} // namespace

// Create fills m_path while m_file is being initialised, so m_path has to be declared before
// m_file.
TDurableFile::TDurableFile(const TSystemCalls& calls, std::string folder, mode_t mode)
    : m_calls(calls), m_folder(std::move(folder)),
      m_file(calls, Create(calls, m_folder, m_path, mode)), m_removed(m_path) {
    if (m_file.Fd() < 0)
        m_removed.Keep(); // none was made
}

TDurableFile::TRights TDurableFile::TakeRightsOf(int oldFd, mode_t mode, struct stat& made) {
    if (!CopyAttributes(m_calls, oldFd, Fd()))
        return TRights::Refused;
    // The mode comes after the attributes, since setting an ACL can change the permission bits.
    if (::fchmod(Fd(), mode) != 0 || ::fstat(Fd(), &made) != 0)
        return TRights::Failed;
    return (made.st_mode & 07777) == mode ? TRights::Given : TRights::Refused;
}

int TDurableFile::SyncAndClose() {
    // On disk before any name points at it.
    if (m_calls.Sync(Fd()) != 0)
        return -1;
    return m_file.Close();
}

void TDurableFile::Placed() {
    m_removed.Keep();
    SyncFolder(m_folder);
}
