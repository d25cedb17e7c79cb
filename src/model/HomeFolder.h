// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Here, below both the file layer and the platform's dialogs, which must not see each other.

// An environment variable's value when it is an absolute path; empty when it is unset or
// relative, which names no folder.
std::string AbsolutePathVariable(const char* name);

// The home folder: $HOME when absolute, else the root.
std::string HomeFolder();
