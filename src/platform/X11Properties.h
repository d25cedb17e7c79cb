// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// Reading window properties on Qt's X connection. Only where xcb is there to build with.
#ifdef VOLTRIX_HAS_XCB_SHAPE
#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeXcbReply>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name);
XcbReply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window,
                                            xcb_atom_t name, uint32_t longs);
// The first value of a 32-bit CARDINAL property, if the window has one.
std::optional<uint32_t> Cardinal(xcb_connection_t* c, xcb_window_t window, const char* name);
xcb_window_t RootWindow(xcb_connection_t* c);

// A request about a window to the window manager: a 32-bit client message of that type sent
// to the root window, as EWMH asks, and flushed.
void SendRootMessage(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t data0 = 0,
                     uint32_t data1 = 0);

// The event, if it is an X event telling that property took a new value (Qt's native event
// filters see every event of its connection).
const xcb_property_notify_event_t* NewPropertyValue(const QByteArray& eventType, void* message,
                                                    xcb_atom_t property);
#endif
