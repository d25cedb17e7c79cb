// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/BitmapRows.h"

// Wraps the caller's rows without copying, then flips and converts them into an image owning its
// pixels.
QImage BottomUpBgrImage(const std::uint8_t* rows, int width, int height) {
    const QImage bottomUp(rows, width, height, width * 3, QImage::Format_BGR888);
    return bottomUp.mirrored().convertToFormat(QImage::Format_RGB32);
}
