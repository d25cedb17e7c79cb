// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    // The length test must come first: the sizes are unsigned, so for a shorter text the
    // subtraction would wrap round and compare would throw std::out_of_range.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::vector<TFolderEntry> ListFolder(const std::string& folder, const std::string& suffix) {
    std::vector<TFolderEntry> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return entries;
    // The dot is part of the match: for suffix "txt", "a.txt" is listed and "atxt" is not. Bytes
    // are compared as they are, so "A.TXT" is left out too.
    const std::string ending = "." + suffix;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name.front() == '.')
            continue;
        // Links are followed: a link to a folder is a folder.
        struct stat s {};
        // Looked up relative to the open folder, so no path has to be joined. An entry that cannot
        // be examined, such as a link to nothing, is skipped.
        if (::fstatat(::dirfd(dir), entry->d_name, &s, 0) != 0)
            continue;
        if (S_ISDIR(s.st_mode))
            entries.push_back({name, true});
        else if (EndsWith(name, ending))
            entries.push_back({name, false});
    }
    ::closedir(dir);
    // Names compare byte by byte, not by the rules of a language: "Z" comes before "a".
    std::sort(entries.begin(), entries.end(), [](const TFolderEntry& a, const TFolderEntry& b) {
        return a.IsFolder != b.IsFolder ? a.IsFolder : a.Name < b.Name;
    });
    return entries;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (!name.empty() && name.front() == '/')
        return name;
    // The root already ends in a slash; without this case "a" in "/" would become "//a".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string CleanPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The end of the path counts as a position too: after a trailing slash one empty part is read
    // and dropped, then start passes the size and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            // At the root there is nothing left to leave, so "/../a" gives "/a".
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    // "/a/./b//../c" leaves the parts a and c, and gives "/a/c". This works on the text alone: no
    // link is resolved, and a relative "a/b" comes out as "/a/b".
    std::string clean;
    for (const std::string& part : parts)
        clean += "/" + part;
    return clean.empty() ? "/" : clean;
}

std::string ParentFolder(const std::string& folder) {
    const std::string path = CleanPath(folder);
    const std::size_t slash = path.find_last_of('/');
    // A cleaned path starts with a slash, so one is found each time. "/a/b" gives "/a"; "/a" and
    // "/" have it at 0 and give "/".
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool HasSuffix(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Looking only at the last part keeps the dot of "/a.b/c" from counting. "name." has no
    // suffix, while ".txt" has one.
    const std::size_t dot = name.find_last_of('.');
    return dot != std::string::npos && dot + 1 < name.size();
}
