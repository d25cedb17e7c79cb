// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/FileAttributes.h"

#include <cerrno>
#include <sys/xattr.h>

#include <algorithm>
#include <vector>

namespace {

// The names in a list of attributes, each ended by a zero byte.
std::vector<std::string> Names(const std::vector<char>& list) {
    std::vector<std::string> names;
    for (auto it = list.begin(); it != list.end();) {
        const auto end = std::find(it, list.end(), '\0');
        // The zero byte is left out of the name, and a last name without one is still taken. The
        // bytes of "a", 0, "b", 0 give the two names "a" and "b"; an empty list gives none.
        names.emplace_back(it, end);
        it = end == list.end() ? end : end + 1;
    }
    return names;
}

// Calls list, then again with a buffer of the size it gave, until the list stays put.
template <typename List>
bool ListAttributes(List list, std::vector<std::string>& names) {
    // The list can grow between the two calls, which shows as ERANGE and starts over with a new
    // size. The limit keeps a list that changes all the time from holding up the save.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP; // a filesystem without attributes: none to keep
        std::vector<char> buffer(static_cast<std::size_t>(size));
        const ssize_t got = list(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(static_cast<std::size_t>(got));
            names = Names(buffer);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

// Sizes its buffer as ListAttributes does, but here every error other than ERANGE is a failure,
// even an attribute that vanished since it was listed.
bool ReadAttribute(int fd, const std::string& name, std::vector<char>& value) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got >= 0) {
            // The value may have shrunk since it was measured; the surplus must not be copied with
            // it.
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

} // namespace

// Both lists are taken before the first change, so given holds what the new file had from its
// creation. A failure stops halfway and leaves the target with part of the attributes, so the
// caller must then not use it as an equal.
bool CopyAttributes(const TSystemCalls& calls, int from, int to) {
    std::vector<std::string> wanted, given;
    if (!ListAttributes([&](char* b, std::size_t n) { return ::flistxattr(from, b, n); }, wanted) ||
        !ListAttributes([&](char* b, std::size_t n) { return ::flistxattr(to, b, n); }, given))
        return false;
    std::vector<char> value;
    for (const std::string& name : wanted)
        if (!ReadAttribute(from, name, value) ||
            calls.SetAttribute(to, name.c_str(), value.data(), value.size()) != 0)
            return false;
    // With a wanted, and a and b given, only b is removed; a has already been set to the old
    // file's value above.
    for (const std::string& name : given)
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
            ::fremovexattr(to, name.c_str()) != 0)
            return false;
    return true;
}
