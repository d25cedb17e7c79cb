// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// The six places a side takes as the player sees the cube, each named by the letter that
// turns it: F front, B back, U up, D down, L left, R right.
enum class TSeenSide { Front, Back, Up, Down, Left, Right };

char LetterOf(TSeenSide seen);

// The place an upper-case letter's code names (Qt's letter keys carry these codes too); none
// for any other code.
std::optional<TSeenSide> SeenSideOfLetter(int letter);
