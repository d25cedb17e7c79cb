// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

// Tells of the mouse moving over any window of the program: a menu, a dialog or the cube.
// A move event that finds the mouse where it was (one that Qt makes up when a window opens
// under it, or the same move seen by a window and then its widget) tells nothing.
class TMouseMoveWatcher : public QObject {
public:
    explicit TMouseMoveWatcher(std::function<void()> moved, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<void()> m_moved;
    QPointF m_last;
    bool m_seen = false;
};
