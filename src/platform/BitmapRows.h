// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <cstdint>

// Rows of 24-bit pixels in blue, green, red order, the bottom row first and no padding (a
// bitmap's rows of a width that needs none), as an image of its own.
QImage BottomUpBgrImage(const std::uint8_t* rows, int width, int height);
