// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// What a file dialog lists of a folder, with names as the system spells them: bytes that
// need not be valid in any encoding.
struct TFolderEntry {
    std::string Name;
    bool IsFolder = false;
};

// The folders, then the files whose names end in "." + suffix, of folder, each sorted by
// name; hidden names (a leading dot) are left out. Empty when it cannot be read.
std::vector<TFolderEntry> ListFolder(const std::string& folder, const std::string& suffix);

// The path a name typed in folder stands for: itself when absolute, else inside folder.
std::string JoinPath(const std::string& folder, const std::string& name);

// An absolute path without "." and ".." parts, nor doubled or trailing slashes.
std::string CleanPath(const std::string& path);

// The folder above, of the cleaned path; "/" is its own.
std::string ParentFolder(const std::string& folder);

// Whether the last part of a path has a suffix: a dot with something after it.
bool HasSuffix(const std::string& path);
