// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/SideLetters.h"

namespace {

constexpr char Letters[] = {'F', 'B', 'U', 'D', 'L', 'R'}; // in TSeenSide's order

} // namespace

char LetterOf(TSeenSide seen) {
    return Letters[static_cast<int>(seen)];
}

std::optional<TSeenSide> SeenSideOfLetter(int letter) {
    for (int i = 0; i < 6; ++i)
        if (Letters[i] == letter)
            return static_cast<TSeenSide>(i);
    return std::nullopt;
}
