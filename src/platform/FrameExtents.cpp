// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/FrameExtents.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef VOLTRIX_HAS_XCB_SHAPE
#include "platform/X11Connection.h"
#include "platform/X11Properties.h"

#include <chrono>
#include <cstring>
#include <thread>
#endif

#ifdef VOLTRIX_HAS_XCB_SHAPE
namespace {

// A window manager answers at once; one that is stuck must not freeze the game for long.
constexpr std::chrono::milliseconds AnswerDeadline{500};
constexpr std::chrono::milliseconds PollInterval{2};

bool Supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    const auto reply = Property(c, root, supported, 4096);
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom of format 32 takes four: 40 bytes are 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

// Left, right, top, bottom, once the window manager has set them.
bool ReadExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents,
                 uint32_t (&sides)[4]) {
    // Four 32-bit numbers make exactly 16 bytes. A missing property or any other shape counts as
    // no answer yet, and sides is left untouched.
    const auto reply = Property(c, window, extents, 4);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16)
        return false;
    std::memcpy(sides, xcb_get_property_value(reply.get()), sizeof sides);
    return true;
}

} // namespace
#endif

QMargins FrameExtentsBeforeShow(QWindow* window) {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    xcb_connection_t* c = X11Connection();
    if (!c || !window)
        return {};
    // Asking for winId() creates the native window if there is none yet, so there is an id to name
    // in the request before the window is shown.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootWindow(c);
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    // A window manager that does not list the request would leave it unanswered, and the loop
    // below would wait out its whole deadline.
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !Supports(c, root, request))
        return {};

    uint32_t sides[4] = {};
    // Extents that are already set are used at once, with no request and no wait.
    if (!ReadExtents(c, id, extents, sides)) {
        SendRootMessage(c, id, request);
        const auto deadline = std::chrono::steady_clock::now() + AnswerDeadline;
        // The property is read again every 2 ms, with the calling thread asleep in between. After
        // 500 ms without an answer the frame counts as none. The steady clock keeps a change of
        // the system time from stretching or cutting the wait.
        while (!ReadExtents(c, id, extents, sides)) {
            if (std::chrono::steady_clock::now() >= deadline)
                return {};
            std::this_thread::sleep_for(PollInterval);
        }
    }
    // The window manager counts device pixels.
    const qreal ratio = window->devicePixelRatio();
    // At a ratio of 1.5, a side of 5 device pixels is 3.33 and rounds to 3; at 2, a title bar of
    // 48 becomes 24.
    const auto logical = [ratio](uint32_t side) { return qRound(side / ratio); };
    // QMargins takes left, top, right, bottom, hence the crossed indexes: sides of 1, 2, 30, 4
    // give left 1, top 30, right 2, bottom 4.
    return QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3]));
#else
    (void)window;
    return {};
#endif
}
