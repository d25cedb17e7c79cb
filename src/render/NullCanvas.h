// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "render/Canvas.h"

// A canvas that draws nothing: a paint through it only refreshes the hit rectangles.
class TNullCanvas final : public TCanvas {
public:
    void SetPenColor(TColor) override {}
    void SetFillColor(TColor) override {}
    void Rectangle(int, int, int, int) override {}
    void Polygon(const TPoint*, int) override {}
};
