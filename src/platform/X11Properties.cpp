// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/X11Properties.h"

#ifdef VOLTRIX_HAS_XCB_SHAPE
#include <cstring>

// Wraps the xcb calls that read window properties, send a request to the window manager and
// recognise a property change. A read sends its request and waits for the reply at once, so
// Cardinal costs two round trips, one for the atom and one for the value. XcbReply owns each reply
// and frees it; a failed request gives a null reply and its error is dropped.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

XcbReply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window,
                                            xcb_atom_t name, uint32_t longs) {
    return XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, name, XCB_ATOM_ANY, 0, longs), nullptr));
}

std::optional<uint32_t> Cardinal(xcb_connection_t* c, xcb_window_t window, const char* name) {
    const auto reply = Property(c, window, Atom(c, name), 1);
    // A property the window lacks still brings a reply, of type None and no length, so a non-null
    // reply alone proves nothing.
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}

xcb_window_t RootWindow(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

void SendRootMessage(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, uint32_t data0,
                     uint32_t data1) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    message.data.data32[0] = data0;
    message.data.data32[1] = data1;
    // With these masks the event reaches the client that holds substructure redirection on the
    // root, which is the window manager.
    xcb_send_event(c, 0, RootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers what it sends; unflushed, the request could wait until something else pushes it
    // out.
    xcb_flush(c);
}

const xcb_property_notify_event_t* NewPropertyValue(const QByteArray& eventType, void* message,
                                                    xcb_atom_t property) {
    if (eventType != "xcb_generic_event_t")
        return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off before
    // comparing.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return nullptr;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    // Deleting a property notifies too, with another state, and gives null here. The result points
    // into message and lives no longer than it.
    return notify->atom == property && notify->state == XCB_PROPERTY_NEW_VALUE ? notify : nullptr;
}
#endif
