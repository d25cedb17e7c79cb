// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/FileIo.h"
#include "storage/SystemCalls.h"

#include <sys/stat.h>

#include <string>

// A new file written beside its target and made durable before it takes the target's name,
// so that a crash leaves the old file or the new one, never a part of either. It is removed
// on every way out unless it took its place, or is left as another program's.
class TDurableFile {
public:
    // Removes what killed writes left in folder, then creates the file there with mode as open
    // gives it (less the umask, or as the folder's default ACL says); Fd() is -1 with errno set
    // when that fails.
    TDurableFile(const TSystemCalls& calls, std::string folder, mode_t mode);

    int Fd() const { return m_file.Fd(); }
    const std::string& Path() const { return m_path; }

    // Gives it the attributes and the exact mode of an old file, and what fstat then says of
    // it: Refused when it cannot have them (a set-group bit not ours), Failed with errno set.
    enum class TRights { Given, Refused, Failed };
    TRights TakeRightsOf(int oldFd, mode_t mode, struct stat& made);

    // Flushes it to disk, then closes it: 0, or -1 with errno set.
    int SyncAndClose();

    // It took its place: kept, and its new name made durable too.
    void Placed();
    // Left where its name is now: another program's, that moved it there.
    void Leave() { m_removed.Keep(); }

private:
    const TSystemCalls& m_calls;
    std::string m_folder;
    std::string m_path;
    TDescriptor m_file;
    // After the descriptor, so that a file given up is removed before it is closed.
    TRemovedUnlessKept m_removed;
};
