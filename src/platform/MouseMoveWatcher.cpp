// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/MouseMoveWatcher.h"

#include <QMouseEvent>

#include <utility>

// Calls back on a mouse move only when its position differs from the last one seen, and lets every
// event go on to its receiver.
TMouseMoveWatcher::TMouseMoveWatcher(std::function<void()> moved, QObject* parent)
    : QObject(parent), m_moved(std::move(moved)) {}

bool TMouseMoveWatcher::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        // Global coordinates are the same whether a window or its child widget receives the event.
        const QPointF at = static_cast<QMouseEvent*>(e)->globalPosition();
        if (!m_seen || at != m_last)
            m_moved();
        m_last = at;
        m_seen = true;
    }
    return QObject::eventFilter(watched, e);
}
