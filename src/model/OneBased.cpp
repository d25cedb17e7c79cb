// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/OneBased.h"

#include <cstdio>
#include <cstdlib>

// Reports the bad index with its permitted range, then aborts, so the failed access never happens.
void IndexOutOfBounds(int index, int low, int high) {
    std::fprintf(stderr, "voltrix: index %d outside %d..%d\n", index, low, high);
    std::abort();
}
