// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/FilePaths.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsFolder(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::string FollowLinks(const std::string& path) {
    std::string current = path;
    std::vector<char> target(PATH_MAX);
    // As many links as the system follows in one lookup, and not one more.
    constexpr int MostLinks = 40;
    for (int links = 0;; ++links) {
        struct stat s {};
        if (::lstat(current.c_str(), &s) != 0 || !S_ISLNK(s.st_mode))
            return current;
        if (links == MostLinks) {
            errno = ELOOP;
            return {};
        }
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) >= target.size()) {
            errno = ENAMETOOLONG;
            return {};
        }
        std::string next(target.data(), static_cast<std::size_t>(n));
        if (next.empty()) {
            errno = ENOENT;
            return {};
        }
        if (next.front() != '/' && current.find('/') != std::string::npos)
            next = FolderOf(current) + "/" + next;
        current = std::move(next);
    }
}
