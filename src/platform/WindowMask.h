// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

// The region, in logical pixels, of the image's pixels that are not transparent, looked for
// within bounds only. Each logical pixel is judged by the device pixel at its centre.
// runs is scratch space kept by the caller, so that a frame allocates nothing more.
QRegion OpaqueRegion(const QImage& image, QRect bounds, std::vector<QRect>& runs);
