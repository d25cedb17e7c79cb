// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/SystemCalls.h"

#include <string>

// Gives the open file to the extended attributes of the open file from, ACL entries among
// them, and takes away those it got that from has not (a folder's default ACL). false when
// one of them cannot be read, given or taken away: the new file would not be the old one's
// equal.
bool CopyAttributes(const TSystemCalls& calls, int from, int to);
