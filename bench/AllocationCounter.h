// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Number of calls of operator new since the program started.
std::size_t AllocationCount();
