// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/Workspace.h"

#include <QWindow>

#ifdef VOLTRIX_HAS_XCB_SHAPE
#include "platform/X11Connection.h"
#include "platform/X11Properties.h"
#endif

// Compares the desktop numbers published by the window manager, and sends it the request that
// brings a window over. Both functions need Qt's X connection and a window; built without xcb, one
// answers false and the other does nothing.
bool OnAnotherWorkspace(QWindow* window) {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    xcb_connection_t* c = X11Connection();
    if (!c || !window)
        return false;
    // The EWMH value for a window present on every workspace. Untested, it would differ from any
    // current number and count as elsewhere.
    constexpr uint32_t EveryWorkspace = 0xFFFFFFFF;
    const auto own = Cardinal(c, static_cast<xcb_window_t>(window->winId()), "_NET_WM_DESKTOP");
    const auto shown = Cardinal(c, RootWindow(c), "_NET_CURRENT_DESKTOP");
    return own && shown && *own != EveryWorkspace && *own != *shown;
#else
    (void)window;
    return false;
#endif
}

void MoveToShownWorkspace(QWindow* window) {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    xcb_connection_t* c = X11Connection();
    if (!c || !window)
        return;
    const auto shown = Cardinal(c, RootWindow(c), "_NET_CURRENT_DESKTOP");
    if (!shown)
        return;
    SendRootMessage(c, static_cast<xcb_window_t>(window->winId()), Atom(c, "_NET_WM_DESKTOP"),
                    *shown, 1); // from an application
#else
    (void)window;
#endif
}
