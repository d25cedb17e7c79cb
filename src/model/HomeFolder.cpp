// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/HomeFolder.h"

#include <cstdlib>

// Reads folders from the environment, accepting only values that start with a slash, so unset,
// empty and relative ones count alike.
std::string AbsolutePathVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : std::string();
}

std::string HomeFolder() {
    const std::string home = AbsolutePathVariable("HOME");
    return home.empty() ? "/" : home;
}
