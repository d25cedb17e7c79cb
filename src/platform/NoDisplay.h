// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// While it lives, a display that cannot be opened ends the program with one French line on
// standard error and exit status 1, instead of Qt's English messages and an abort that may
// dump core; what Qt and the libraries under it say meanwhile (on standard error too) is held
// back, and goes out once a display is open, but for Qt's note that it chose a runtime folder
// of its own, which asks nothing of the player. Hold one around the application object's
// construction.
class TNoDisplayExit {
public:
    // line: what to print, without its new line.
    explicit TNoDisplayExit(std::string line);
    ~TNoDisplayExit();
    TNoDisplayExit(const TNoDisplayExit&) = delete;
    TNoDisplayExit& operator=(const TNoDisplayExit&) = delete;

private:
    static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler m_previous = nullptr;
    int m_stderr = -1;           // the real standard error, while a file takes its place
    std::FILE* m_said = nullptr; // what was written there meanwhile
    std::string m_line;
    std::vector<std::pair<QtMsgType, QString>> m_held; // until the display is known to open
};
