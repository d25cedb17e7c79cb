// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <functional>

class QWidget;

// The window is minimised: as Qt reads it, or on X11 by the window manager's own record,
// WM_STATE Iconic. (cwm lists _NET_WM_STATE_HIDDEN as supported and never sets it; Qt, which
// then waits for it, never reports such a window minimised.)
bool Iconic(QWidget* window);

// Brings a minimised window back to the normal state, where it was. Where Qt does not know it
// is minimised, the window is mapped again: the ICCCM request to leave the Iconic state.
// show(), raise() and activateWindow() leave a minimised window Iconic on several window
// managers (marco, ctwm, pekwm, fvwm3, wmaker, cwm).
void Deiconify(QWidget* window);

// While it lives, tells of each X window whose WM_STATE the window manager makes Iconic.
class TIconicWatch : public QAbstractNativeEventFilter {
public:
    explicit TIconicWatch(std::function<void(WId)> iconic);
    ~TIconicWatch() override;
    TIconicWatch(const TIconicWatch&) = delete;
    TIconicWatch& operator=(const TIconicWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void(WId)> m_iconic;
    unsigned m_wmState = 0; // the atom, none off X11
};
