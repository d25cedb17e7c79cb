// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

class QWindow;

// The window is on a workspace other than the one shown, as the window manager says (on X11,
// _NET_WM_DESKTOP against the root's _NET_CURRENT_DESKTOP). Some window managers (metacity)
// mark such a window minimised; it is not. False wherever it cannot be told.
bool OnAnotherWorkspace(QWindow* window);

// Asks the window manager to move the window to the workspace shown (the EWMH request,
// _NET_WM_DESKTOP to the root). Nothing happens where it cannot be told.
void MoveToShownWorkspace(QWindow* window);
