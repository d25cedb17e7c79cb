// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

// Keyboard play in the tests: keys to the main window, the cursor walked to a sticker.

#include "PlayFixture.h"

#include "render/StickerCursor.h"

#include <cstdlib>
#include <optional>
#include <vector>

inline std::optional<TStickerSpot> SpotOfNumber(int number) {
    std::vector<TStickerSpot> spots;
    PickableStickers(spots, Form1->width(), Form1->height());
    for (const TStickerSpot& s : spots)
        if (s.Sticker.Facelet == number)
            return s;
    return std::nullopt;
}

inline void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Form1, Qt::Key(key), modifiers);
}

// Arrow keys until the cursor is on the sticker: toward it, along the longer way first.
inline bool MoveCursorTo(int number) {
    if (Form1->KeyCursor().Z == 0)
        Key(Qt::Key_Right); // shows the cursor
    for (int tries = 0; tries < 40 && Form1->KeyCursor().Facelet != number; ++tries) {
        const std::optional<TStickerSpot> at = SpotOfNumber(Form1->KeyCursor().Facelet);
        const std::optional<TStickerSpot> to = SpotOfNumber(number);
        if (!at || !to)
            return false;
        const int dx = to->At.X - at->At.X, dy = to->At.Y - at->At.Y;
        const bool across = std::abs(dx) >= std::abs(dy) ? tries % 3 != 2 : tries % 3 == 2;
        if (across)
            Key(dx > 0 ? Qt::Key_Right : Qt::Key_Left);
        else
            Key(dy > 0 ? Qt::Key_Down : Qt::Key_Up);
    }
    return Form1->KeyCursor().Facelet == number;
}
