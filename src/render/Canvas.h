// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// The drawing surface of the main window: a pen for one-pixel outlines and a fill colour.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void SetPenColor(TColor color) = 0;
    virtual void SetFillColor(TColor color) = 0;
    // Fills the pixels left <= x < right, top <= y < bottom and outlines them with the pen.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // Fills the polygon through count points and outlines it with the pen.
    virtual void Polygon(const TPoint* points, int count) = 0;
};
