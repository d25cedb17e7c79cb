// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// The keyboard's cursor and pick over the cube: set by the keys, painted by the screen and
// named by the speech.
struct TKeyMarks {
    TFaceletRef Cursor; // kept while hidden, shown again by the next key
    bool CursorShown = false;
    TFaceletRef Pick; // Z = 0: none

    // A sticker is picked, and it is this one.
    bool IsPicked(const TFaceletRef& sticker) const {
        return Pick.Z != 0 && SameSticker(Pick, sticker);
    }
};
