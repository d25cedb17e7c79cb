// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/FrameShape.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#ifdef VOLTRIX_HAS_XCB_SHAPE
#include "platform/X11Connection.h"

#include <xcb/shape.h>

#include <cstdlib>
#endif

namespace {

#ifdef VOLTRIX_HAS_XCB_SHAPE
// The parent of the window when it is a frame of exactly the window's place and size.
xcb_window_t SameSizeFrame(xcb_connection_t* c, xcb_window_t window) {
    xcb_window_t frame = XCB_NONE;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (tree && tree->parent != XCB_NONE && tree->parent != tree->root) {
        xcb_get_geometry_reply_t* inner =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        xcb_get_geometry_reply_t* outer =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, tree->parent), nullptr);
        if (inner && outer && inner->x == 0 && inner->y == 0 && inner->border_width == 0 &&
            outer->border_width == 0 && inner->width == outer->width &&
            inner->height == outer->height)
            frame = tree->parent;
        std::free(inner);
        std::free(outer);
    }
    std::free(tree);
    return frame;
}
#endif

} // namespace

void TFrameShape::Copy(QWindow* window) {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    xcb_connection_t* c = X11Connection();
    if (!c || !window || m_frame == 0)
        return;
    // Queued behind the window's own shape, and sent with the pixels that follow.
    xcb_shape_combine(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_BOUNDING,
                      static_cast<xcb_window_t>(m_frame), 0, 0,
                      static_cast<xcb_window_t>(window->winId()));
#else
    (void)window;
#endif
}

void TFrameShape::Notice(QWindow* window, const QByteArray& eventType, const void* message) {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    // A window manager gives a window its frame before mapping it, each time it is shown. The
    // frame is looked for here, not while a frame's requests are on their way.
    if (eventType != "xcb_generic_event_t" || !window)
        return;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int type = event->response_type & ~0x80; // the top bit: sent by another client
    if (type == XCB_MAP_NOTIFY || type == XCB_REPARENT_NOTIFY) {
        xcb_connection_t* c = X11Connection();
        m_frame = c ? SameSizeFrame(c, static_cast<xcb_window_t>(window->winId())) : 0;
    }
#else
    (void)window;
    (void)eventType;
    (void)message;
#endif
}
