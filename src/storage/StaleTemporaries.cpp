// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/StaleTemporaries.h"

#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sweeps one folder for files that carry a save's temporary name and deletes those that are old
// enough. The name is tested first, so only matching entries are looked up with fstatat.
bool IsTemporaryName(const char* name) {
    const std::size_t prefix = sizeof TemporaryPrefix - 1;
    if (std::strncmp(name, TemporaryPrefix, prefix) != 0)
        return false;
    const char* suffix = name + prefix;
    return std::strlen(suffix) == TemporarySuffixLength &&
           std::strspn(suffix, TemporaryLetters) == TemporarySuffixLength;
}

} // namespace

void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    // Cleaning up is optional: a folder that cannot be opened is passed over without an error.
    if (!dir)
        return;
    const time_t before = std::time(nullptr) - StaleAfterSeconds;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        struct stat s {};
        // A symbolic link is judged as itself, not by its target, and so fails the regular file
        // test.
        if (::fstatat(::dirfd(dir), entry->d_name, &s, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(s.st_mode) && s.st_uid == ::geteuid() && s.st_mtime < before)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
