// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

#include <functional>

// Menu items as the designed forms have them: a caption without access-key marker, an
// optional shortcut, a check mark that only the handler sets, and an enabled flag (a disabled
// item runs neither from the menu nor from its shortcut).

// Adds an item named name to menu and to window (so that its shortcut works while the window
// has the focus).
QAction* AddMenuItem(QMenu* menu, QWidget* window, const char* name, const QString& caption,
                     const QKeySequence& shortcut, std::function<void()> handler);
QAction* AddMenuSeparator(QMenu* menu, const char* name);

// Sets or clears the item's check mark.
void SetChecked(QAction* item, bool checked);
inline bool Checked(const QAction* item) {
    return item->isChecked();
}

// The caption as designed, without the access letter's marker.
QString Caption(const QAction* item);

// Underlines one letter of each caption, a different one for each item where it can.
void AssignAccessKeys(QMenu* menu);
