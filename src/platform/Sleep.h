// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// Blocks the GUI thread: no event, timer tick or input is handled meanwhile.
void Sleep(int milliseconds);
