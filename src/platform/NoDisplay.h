// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// While it lives, a display that cannot be opened ends the program with one French line on
// standard error and exit status 1, instead of Qt's English messages and an abort that may
// dump core. Hold one around the application object's construction.
class TNoDisplayExit {
public:
    TNoDisplayExit();
    ~TNoDisplayExit();
    TNoDisplayExit(const TNoDisplayExit&) = delete;
    TNoDisplayExit& operator=(const TNoDisplayExit&) = delete;

private:
    QtMessageHandler m_previous;
};
