// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/Workspace.h"

#include <QWindow>

#ifdef VOLTRIX_HAS_XCB_SHAPE
#include "platform/X11Connection.h"
#include "platform/X11Properties.h"
#endif

bool OnAnotherWorkspace(QWindow* window) {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    xcb_connection_t* c = X11Connection();
    if (!c || !window)
        return false;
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
    xcb_client_message_event_t move{};
    move.response_type = XCB_CLIENT_MESSAGE;
    move.format = 32;
    move.window = static_cast<xcb_window_t>(window->winId());
    move.type = Atom(c, "_NET_WM_DESKTOP");
    move.data.data32[0] = *shown;
    move.data.data32[1] = 1; // from an application
    xcb_send_event(c, 0, RootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&move));
    xcb_flush(c);
#else
    (void)window;
#endif
}
