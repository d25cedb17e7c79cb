// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// A round trip to the game: sends _NET_WM_PING to each window given and waits for the game's
// answer, twice (what the game queued while reading the first it has done before the second).
// Every event the X server gave the game before the ping has been handled once this returns:
// a check that nothing happened can follow it instead of a fixed wait.
// Usage: round_trip WINDOW... Exits 0 once answered, 1 when not within ten seconds, 2 on a
// bad argument or without a display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/select.h>

#include <chrono>
#include <cstdlib>

namespace {

bool Ping(Display* display, Window window, unsigned long stamp) {
    const Window root = DefaultRootWindow(display);
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    const Atom netWmPing = XInternAtom(display, "_NET_WM_PING", False);
    ping.xclient.data.l[0] = static_cast<long>(netWmPing);
    ping.xclient.data.l[1] = static_cast<long>(stamp);
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XFlush(display);
    // The answer goes to the root window, to those who watch its structure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.window == root &&
                static_cast<Atom>(event.xclient.data.l[0]) == netWmPing &&
                static_cast<unsigned long>(event.xclient.data.l[1]) == stamp &&
                static_cast<Window>(event.xclient.data.l[2]) == window)
                return true;
        }
        const int fd = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 50000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask);
    unsigned long stamp = 1;
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i < argc; ++i) {
            char* end = nullptr;
            const Window window = std::strtoul(argv[i], &end, 0);
            if (!end || *end != '\0' || window == 0)
                return 2;
            if (!Ping(display, window, stamp++)) {
                XCloseDisplay(display);
                return 1;
            }
        }
    }
    XCloseDisplay(display);
    return 0;
}
