// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>

// The window the window manager makes active takes the keyboard. On X11 a window manager may
// name one of the game's windows active (_NET_ACTIVE_WINDOW) and leave the input focus on a
// window of its own: awesome 4.3 does once a dialog closes with the pointer over the desktop,
// and answers neither a click nor an activation request, the window being active already.
// Then the game's window takes the input focus itself. Nothing happens off X11.
class TActiveFocus : public QAbstractNativeEventFilter {
public:
    TActiveFocus();
    ~TActiveFocus() override;
    TActiveFocus(const TActiveFocus&) = delete;
    TActiveFocus& operator=(const TActiveFocus&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void TakeFocus();
    unsigned m_activeWindow = 0; // the atom, none off X11
};
