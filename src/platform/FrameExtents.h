// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWindow;

// The frame a window manager will put around a window that is not on screen yet, asked of it
// before the window is shown, in the window's own pixels. None where there is no window
// manager, where it cannot tell, or off X11.
QMargins FrameExtentsBeforeShow(QWindow* window);
