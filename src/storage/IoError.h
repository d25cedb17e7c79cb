// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// An input/output error as the game reports it: the run time's number and its French text.
struct TIoError {
    int Number = 0; // 0: no error
    std::string Text;
    explicit operator bool() const { return Number != 0; }
};

namespace IoError {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
} // namespace IoError

// The error of a number, with its text: "Fichier introuvable", ..., "Erreur E/S n".
TIoError MakeIoError(int number);

// The game's error for a failed system call on path, from its errno.
TIoError IoErrorFromErrno(int error, const std::string& path);
