// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A save's temporary file: this prefix, then a fixed number of these letters.
inline constexpr char TemporaryPrefix[] = ".voltrix-save-";
inline constexpr int TemporarySuffixLength = 6;
inline constexpr char TemporaryLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// How old a temporary file must be before a later save takes it for a killed one's.
inline constexpr int StaleAfterSeconds = 60;

// Removes from folder the temporary files that saves of this user left when killed: regular
// files of this user, older than StaleAfterSeconds, whose names are exactly those the saves
// make. Files of saves still running are younger; every other file is left alone.
void RemoveStaleTemporaries(const std::string& folder);
