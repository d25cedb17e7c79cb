// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Tells whether the window manager on $DISPLAY manages new windows yet: maps a small window
// and waits for the window manager to set its WM_STATE. One that already says it runs
// (_NET_SUPPORTING_WM_CHECK) may still drop a window mapped during its start, which then never
// shows (openbox under load). Exits 0 once the window is managed, 1 when it is not within a
// second (the caller maps another), 2 without a display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/select.h>

#include <chrono>

namespace {

bool HasWmState(Display* display, Window window, Atom wmState) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, wmState, 0, 2, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data);
    if (data)
        XFree(data);
    return status == Success && type != None;
}

} // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window window =
        XCreateWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWEventMask, &attributes);
    XStoreName(display, window, "window manager probe");
    XMapWindow(display, window);
    XFlush(display);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    bool managed = false;
    while (!managed && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        managed = HasWmState(display, window, wmState);
        if (!managed) {
            // Until the next event, or a little while.
            const int fd = ConnectionNumber(display);
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            timeval wait{0, 20000};
            select(fd + 1, &readable, nullptr, nullptr, &wait);
        }
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return managed ? 0 : 1;
}
