// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/ActiveFocus.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#ifdef VOLTRIX_HAS_XCB_SHAPE
#include "platform/X11Connection.h"
#include "platform/X11Properties.h"

#include <cstring>

namespace {

// The game's shown, usable top-level window with that id.
QWidget* OwnWindow(xcb_window_t id) {
    // internalWinId() only reads the id; winId() would create a native window for a widget that
    // has none.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == id && w->isVisible() && w->isEnabled())
            return w;
    return nullptr;
}

bool OwnId(xcb_window_t id) {
    // Hidden and disabled windows count here, unlike in OwnWindow: focus on one of them already
    // belongs to the game.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == id)
            return true;
    return false;
}

} // namespace
#endif

TActiveFocus::TActiveFocus() {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    if (xcb_connection_t* c = X11Connection())
        m_activeWindow = Atom(c, "_NET_ACTIVE_WINDOW");
#endif
    // The atom stays 0 without an X11 connection, and then no filter is installed. The application
    // object must exist before this one, or no event would ever reach it.
    if (m_activeWindow != 0 && QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

TActiveFocus::~TActiveFocus() {
    if (m_activeWindow != 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TActiveFocus::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    if (NewPropertyValue(eventType, message, m_activeWindow))
        TakeFocus();
#else
    (void)eventType;
    (void)message;
#endif
    // The event is only observed; false lets Qt handle it as usual.
    return false;
}

void TActiveFocus::TakeFocus() {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    xcb_connection_t* c = X11Connection();
    if (!c)
        return;
    const auto active = Property(c, RootWindow(c), m_activeWindow, 1);
    // Format 32 and at least four bytes ensure that the copy below reads one whole window id.
    if (!active || active->type != XCB_ATOM_WINDOW || active->format != 32 ||
        xcb_get_property_value_length(active.get()) < 4)
        return;
    xcb_window_t id = 0;
    std::memcpy(&id, xcb_get_property_value(active.get()), sizeof id);
    if (!OwnWindow(id))
        return;
    const XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Read after the window manager's own requests: one that gave the focus is seen here.
    if (!focus || OwnId(focus->focus))
        return;
    // Should the window stop being viewable, the X server passes the focus to its parent.
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    // xcb buffers requests; without the flush the focus change could wait for later traffic.
    xcb_flush(c);
#endif
}
