// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Diagnostics.h"

#include <cstdio>

void LogBestResults(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}
