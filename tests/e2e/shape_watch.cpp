// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Watches what a person sees of a shaped window while it changes. At every change of the
// window's shape or pixels it takes a snapshot of the screen with the server grabbed: the
// shape and the pixels on screen, as they are between two requests of the game or of the
// window manager. Where the window can show (its shape, cut by its frame's) every pixel must
// show the cube: neither the window's white (pixels older or newer than the shape) nor the
// desktop (a part of the shape not drawn yet).
// Usage: shape_watch WINDOW_ID DESKTOP_RRGGBB STOP_FILE
// Prints "watching" once it watches, and stops once STOP_FILE exists (after 300 s at most).
// Then prints what it saw; exits 1 on a wrong snapshot or when the shape never changed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/shape.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned long White = 0xFFFFFF;

struct Watch {
    Display* display;
    Window window;
    unsigned long desktop;
    long snapshots = 0, wrong = 0;
};

// The part of a window that can show on screen, in its own pixels: its bounding shape cut by
// the shapes of its ancestors (a window manager's frame may copy the shape, a little later).
std::vector<bool> ShownPart(Display* display, Window window, int width, int height) {
    std::vector<bool> shown(static_cast<std::size_t>(width) * height, true);
    int dx = 0, dy = 0; // the window's place in the one whose shape is applied
    for (Window w = window; w;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, w, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (w == root)
            break;
        int n = 0, ordering = 0;
        XRectangle* rects = XShapeGetRectangles(display, w, ShapeBounding, &n, &ordering);
        std::vector<bool> inside(shown.size(), false);
        for (int r = 0; r < n; ++r)
            for (int y = rects[r].y - dy; y < rects[r].y - dy + rects[r].height; ++y)
                for (int x = rects[r].x - dx; x < rects[r].x - dx + rects[r].width; ++x)
                    if (x >= 0 && y >= 0 && x < width && y < height)
                        inside[static_cast<std::size_t>(y) * width + x] = true;
        if (rects)
            XFree(rects);
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i] = shown[i] && inside[i];
        XWindowAttributes a;
        XGetWindowAttributes(display, w, &a);
        dx += a.x + a.border_width;
        dy += a.y + a.border_width;
        w = parent;
    }
    return shown;
}

// One snapshot: false when a pixel that can show shows white or the desktop.
bool SnapshotIsRight(Watch& w) {
    XGrabServer(w.display);
    XWindowAttributes attributes;
    Window child = 0;
    int left = 0, top = 0;
    bool right = true;
    if (XGetWindowAttributes(w.display, w.window, &attributes) &&
        XTranslateCoordinates(w.display, w.window, attributes.root, 0, 0, &left, &top, &child)) {
        const std::vector<bool> shown =
            ShownPart(w.display, w.window, attributes.width, attributes.height);
        XImage* image = XGetImage(w.display, attributes.root, left, top, attributes.width,
                                  attributes.height, AllPlanes, ZPixmap);
        XUngrabServer(w.display);
        XFlush(w.display);
        for (int y = 0; image && y < attributes.height && right; ++y)
            for (int x = 0; x < attributes.width && right; ++x) {
                if (!shown[static_cast<std::size_t>(y) * attributes.width + x])
                    continue;
                const unsigned long pixel = XGetPixel(image, x, y) & 0xFFFFFF;
                if (pixel == White || pixel == w.desktop) {
                    std::printf("snapshot %ld: (%d, %d) inside the shape shows %06lX\n",
                                w.snapshots + 1, x, y, pixel);
                    right = false;
                }
            }
        if (image)
            XDestroyImage(image);
    } else {
        XUngrabServer(w.display);
        XFlush(w.display);
    }
    ++w.snapshots;
    return right;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: shape_watch WINDOW_ID DESKTOP_RRGGBB STOP_FILE\n");
        return 2;
    }
    Watch w{XOpenDisplay(nullptr), std::strtoul(argv[1], nullptr, 0),
            std::strtoul(argv[2], nullptr, 16)};
    const char* stopFile = argv[3];
    int shapeEvent = 0, shapeError = 0, damageEvent = 0, damageError = 0;
    if (!w.display || !XShapeQueryExtension(w.display, &shapeEvent, &shapeError) ||
        !XDamageQueryExtension(w.display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "shape_watch: no display with the shape and damage extensions\n");
        return 2;
    }
    // The window and its ancestors: a frame that copies the shape changes it later.
    for (Window v = w.window; v;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(w.display, v, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (v == root)
            break;
        XShapeSelectInput(w.display, v, ShapeNotifyMask);
        v = parent;
    }
    XDamageCreate(w.display, w.window, XDamageReportRawRectangles);
    XSync(w.display, False);
    std::printf("watching\n");
    std::fflush(stdout);

    long shapes = 0, damages = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (std::chrono::steady_clock::now() < end && access(stopFile, F_OK) != 0) {
        if (!XPending(w.display)) {
            pollfd fd{ConnectionNumber(w.display), POLLIN, 0};
            ::poll(&fd, 1, 20);
            continue;
        }
        // Every change that came, then one look at the screen as it is now.
        while (XPending(w.display)) {
            XEvent e;
            XNextEvent(w.display, &e);
            if (e.type == damageEvent + XDamageNotify)
                ++damages;
            else if (e.type == shapeEvent + ShapeNotify &&
                     reinterpret_cast<const XShapeEvent&>(e).kind == ShapeBounding)
                ++shapes;
        }
        if (!SnapshotIsRight(w))
            ++w.wrong;
    }
    std::printf("%ld shape changes, %ld damages, %ld snapshots, %ld wrong\n", shapes, damages,
                w.snapshots, w.wrong);
    XCloseDisplay(w.display);
    return w.wrong == 0 && shapes > 0 ? 0 : 1;
}
