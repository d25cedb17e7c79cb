// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

class QByteArray;
class QWindow;

// A window manager that puts a shaped window in a frame of its own size copies the window's
// shape onto the frame when told of the change, a few milliseconds later. Meanwhile the frame
// still clips the window to its old shape: where the shape grew, the new frame is cut off
// and then shows nothing until the window is exposed and painted again. Given the same shape
// at once, in the same batch of requests, the frame shows every frame whole.
class TFrameShape {
public:
    // After the window's shape changed, before its pixels are sent. Does nothing but on X11,
    // nor for a frame that is larger than the window (one with decorations).
    void Copy(QWindow* window);

    // A native event of the window: once it is mapped or has a new parent, its frame is
    // looked for again.
    void Notice(QWindow* window, const QByteArray& eventType, const void* message);

private:
    unsigned long m_frame = 0; // 0: none to shape
};
