// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// One step of a scrolling text: the first character moved to the end; empty and
// one-character texts stay as they are.
inline QString Rotated(const QString& text) {
    return text.size() < 2 ? text : text.mid(1) + text.at(0);
}
