// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Times what a person sees from the X server's own events, not from screenshots.
//
//   x_event_timer start WxH [WxH ...] -- COMMAND [ARGUMENTS...]
//     Starts COMMAND and waits until a window of each size has had pixels drawn into it
//     (its first damage). Prints "PID MILLISECONDS" and leaves COMMAND running, its output
//     thrown away.
//   x_event_timer turn WINDOW ROUNDS X1 Y1 X2 Y2 [X1 Y1 X2 Y2 ...]
//     Drags ROUNDS times on the screen, from (X1, Y1) to (X2, Y2) of each quadruple in turn,
//     and prints, one line per round, the milliseconds from the button's release to the
//     window's first damage. Drags that cross turns keep a cube from coming back solved.
// Gives up after 30 s (exit status 1, COMMAND killed) rather than hang.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(30);

struct Size {
    int width, height;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The next event, or false once the deadline has passed.
bool NextEvent(Display* display, XEvent& e, Clock::time_point deadline) {
    while (!XPending(display)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &e);
    return true;
}

// Windows of other programs (a window manager's, for one) come and go: one that cannot be
// drawn into (InputOnly) or is gone before it is looked at fails the request made on it. Such
// errors are not ours, and the window is left alone.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Whether a new top-level window can be drawn into: it still exists, and is InputOutput.
bool Drawable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.c_class == InputOutput;
}

int Start(Display* display, int damageEvent, const std::vector<Size>& sizes, char** command) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Its output is not ours: a caller reading ours must not wait for it to end.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    std::map<Window, Size> watched; // top-level windows with a damage record
    std::vector<bool> drawn(sizes.size(), false);
    std::size_t left = sizes.size();
    XEvent e;
    const Clock::time_point deadline = start + GiveUpAfter;
    while (left > 0 && NextEvent(display, e, deadline)) {
        if (e.type == CreateNotify && e.xcreatewindow.parent == root &&
            !e.xcreatewindow.override_redirect && Drawable(display, e.xcreatewindow.window)) {
            // Damage is recorded from here on; the window cannot be drawn before it is
            // mapped, which takes the program at least one more request.
            XDamageCreate(display, e.xcreatewindow.window, XDamageReportNonEmpty);
            // Its size may change later (a window manager's frame, a dialog's fixed size).
            XSelectInput(display, e.xcreatewindow.window, StructureNotifyMask);
            watched[e.xcreatewindow.window] = {e.xcreatewindow.width, e.xcreatewindow.height};
        } else if (e.type == ConfigureNotify && watched.count(e.xconfigure.window)) {
            watched[e.xconfigure.window] = {e.xconfigure.width, e.xconfigure.height};
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&e);
            const auto it = watched.find(d->drawable);
            if (it == watched.end())
                continue;
            for (std::size_t i = 0; i < sizes.size(); ++i)
                if (!drawn[i] && sizes[i].width == it->second.width &&
                    sizes[i].height == it->second.height) {
                    drawn[i] = true;
                    --left;
                    break;
                }
            watched.erase(it); // its first damage is all we wanted of it
        }
    }
    if (left > 0) {
        std::fprintf(stderr, "x_event_timer: not every window drawn after 30 s\n");
        kill(pid, SIGKILL);
        return 1;
    }
    std::printf("%d %.1f\n", static_cast<int>(pid), MillisecondsSince(start));
    return 0;
}

// Waits until QUIET milliseconds pass without an event (only damage is asked for); false
// when that never happens.
bool WaitQuiet(Display* display, int quietMilliseconds) {
    const Clock::time_point deadline = Clock::now() + GiveUpAfter;
    XEvent e;
    while (
        NextEvent(display, e,
                  std::min(deadline, Clock::now() + std::chrono::milliseconds(quietMilliseconds))))
        if (Clock::now() >= deadline)
            return false;
    return Clock::now() < deadline;
}

struct Drag {
    int x1, y1, x2, y2;
};

int Turn(Display* display, int damageEvent, Window window, int rounds,
         const std::vector<Drag>& drags) {
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    for (int round = 0; round < rounds; ++round) {
        const Drag& d = drags[static_cast<std::size_t>(round) % drags.size()];
        XTestFakeMotionEvent(display, -1, d.x1, d.y1, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeMotionEvent(display, -1, d.x2, d.y2, CurrentTime);
        XSync(display, False);
        if (!WaitQuiet(display, 200))
            return 1;
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        const Clock::time_point released = Clock::now();
        XEvent e;
        do {
            if (!NextEvent(display, e, released + GiveUpAfter)) {
                std::fprintf(stderr, "x_event_timer: no damage after the release\n");
                return 1;
            }
        } while (e.type != damageEvent + XDamageNotify);
        std::printf("%.2f\n", MillisecondsSince(released));
        std::fflush(stdout);
        // The turn's whole animation, then the next round.
        if (!WaitQuiet(display, 500))
            return 1;
    }
    XDamageDestroy(display, damage);
    return 0;
}

int Usage() {
    std::fprintf(stderr, "usage: x_event_timer start WxH [WxH ...] -- COMMAND [ARGUMENTS...]\n"
                         "       x_event_timer turn WINDOW ROUNDS X1 Y1 X2 Y2 [...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0, xtest = 0, major = 0, minor = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtest, &xtest, &major, &minor)) {
        std::fprintf(stderr, "x_event_timer: no display with the damage and test extensions\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    const std::string mode = argv[1];
    if (mode == "start") {
        std::vector<Size> sizes;
        int i = 2;
        for (; i < argc && std::string(argv[i]) != "--"; ++i) {
            Size s{};
            if (std::sscanf(argv[i], "%dx%d", &s.width, &s.height) != 2)
                return Usage();
            sizes.push_back(s);
        }
        if (sizes.empty() || i + 1 >= argc)
            return Usage();
        return Start(display, damageEvent, sizes, argv + i + 1);
    }
    if (mode == "turn" && argc >= 8 && (argc - 4) % 4 == 0) {
        std::vector<Drag> drags;
        for (int i = 4; i + 3 < argc; i += 4)
            drags.push_back({std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]),
                             std::atoi(argv[i + 3])});
        return Turn(display, damageEvent, std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]),
                    drags);
    }
    return Usage();
}
