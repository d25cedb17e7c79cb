// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

// Start-up cannot go on (the start picture or its title failed its check).
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
