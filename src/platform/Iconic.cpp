// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/Iconic.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <utility>

#ifdef VOLTRIX_HAS_XCB_SHAPE
#include "platform/X11Connection.h"
#include "platform/X11Properties.h"

#include <cstring>

namespace {

constexpr uint32_t IconicState = 3; // ICCCM

bool WmStateIconic(xcb_connection_t* c, xcb_window_t window, xcb_atom_t wmState) {
    // The property's type is the WM_STATE atom itself, so the one atom serves as name and as type.
    // The state is its first 32-bit value. A window without the property counts as not Iconic.
    const auto reply = Property(c, window, wmState, 2);
    if (!reply || reply->type != wmState || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
        return false;
    uint32_t state = 0;
    std::memcpy(&state, xcb_get_property_value(reply.get()), sizeof state);
    return state == IconicState;
}

} // namespace
#endif

bool Iconic(QWidget* window) {
    if (!window)
        return false;
    // Qt's own answer comes first, as it needs no question to the X server.
    if (window->isMinimized())
        return true;
#ifdef VOLTRIX_HAS_XCB_SHAPE
    // windowHandle() is tested before winId() is called, since winId() would create a native
    // window for a widget that has none.
    if (xcb_connection_t* c = X11Connection(); c && window->windowHandle())
        return WmStateIconic(c, static_cast<xcb_window_t>(window->winId()), Atom(c, "WM_STATE"));
#endif
    return false;
}

void Deiconify(QWidget* window) {
    if (!window)
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // No Wayland request brings a minimised window back: it is shown anew.
        window->hide();
        // Cleared between hiding and showing, so that the window does not come back with the
        // minimised state still set.
        window->windowHandle()->setWindowStates(Qt::WindowNoState);
        window->show();
        return;
    }
    if (window->isMinimized()) {
        window->showNormal();
        return;
    }
#ifdef VOLTRIX_HAS_XCB_SHAPE
    // Reached only when Qt does not count the window as minimised, so showNormal() is no help here
    // and the X server is asked directly.
    if (xcb_connection_t* c = X11Connection(); c && window->windowHandle()) {
        const auto id = static_cast<xcb_window_t>(window->winId());
        xcb_map_window(c, id);
        // And the EWMH request, which cwm answers where it ignores the map: Qt defers its
        // own activation of an unmapped window until it is mapped again.
        SendRootMessage(c, id, Atom(c, "_NET_ACTIVE_WINDOW"), 1); // from an application
    }
#endif
}

TIconicWatch::TIconicWatch(std::function<void(WId)> iconic) : m_iconic(std::move(iconic)) {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    if (xcb_connection_t* c = X11Connection())
        m_wmState = Atom(c, "WM_STATE");
#endif
    // Without the atom there is no event to look for, so the filter is not installed. With it, the
    // filter sees the native events of the whole application, not of one window.
    if (m_wmState != 0 && QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

TIconicWatch::~TIconicWatch() {
    // The same test as at installation. The application object may be gone before the watch is,
    // and then there is nothing to be removed from.
    if (m_wmState != 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TIconicWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef VOLTRIX_HAS_XCB_SHAPE
    const xcb_property_notify_event_t* notify = NewPropertyValue(eventType, message, m_wmState);
    if (!notify)
        return false;
    // The X event names the window and the property but not the new value, so the state is read
    // back here. The handler runs for each notice that finds the window Iconic, even if it was so
    // before. It must not be empty: calling an empty std::function throws.
    if (xcb_connection_t* c = X11Connection(); c && WmStateIconic(c, notify->window, m_wmState))
        m_iconic(static_cast<WId>(notify->window));
#else
    (void)eventType;
    (void)message;
#endif
    return false; // Qt reads it too
}
