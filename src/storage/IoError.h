// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/StorageError.h"

#include <string>

// The game's error for a failed system call on path, from its errno.
TStorageError IoErrorFromErrno(int error, const std::string& path);
