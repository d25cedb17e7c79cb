// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// voltrix --solve FILE: the solution of the saved cube on standard output, one move a line as
// the hint key names it in that file's view (the face letter, ' for counter-clockwise), and
// 0; a file that cannot be read or a cube that cannot be solved: why, in French, on standard
// error, and 1. No window opens.
int RunSolveCommand(const std::string& path);
