// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// What a screen reader finds in a window that draws its own items (the cube's stickers):
// the items as accessible children of the window, the one under the player's cursor holding
// the accessible focus, and lines spoken as they come. A screen reader speaks what takes the
// focus, so every line goes out as a focus change: on the item itself when the line is its
// name, else on one of two voices taken in turn, so that a line said twice is said twice
// (the two differ in place as well as in identity, as a screen reader tells objects apart).
class TSpokenItems {
public:
    struct Item {
        QString Name; // empty: no such item now
        QRect Rect;   // in the window's coordinates
    };
    using Describe = std::function<Item(int number)>;

    // Items numbered 1..count, described on demand. Lives as long as the window.
    TSpokenItems(QWidget* window, int count, Describe describe);
    ~TSpokenItems();
    TSpokenItems(const TSpokenItems&) = delete;
    TSpokenItems& operator=(const TSpokenItems&) = delete;

    // The focus on an item (0: on the window), and the line a screen reader says of it.
    void Focus(int number, const QString& line);
    // The line that the last focus change said.
    QString LastLine() const;

    class Impl;

private:
    std::unique_ptr<Impl> m_impl;
};
