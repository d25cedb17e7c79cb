// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "render/Canvas.h"

#include <vector>

// A canvas that keeps every call, for tests to read back.
class RecordingCanvas final : public TCanvas {
public:
    enum class Kind { Pen, Fill, Rectangle, Polygon };
    struct Call {
        Kind kind;
        TColor color = 0;           // Pen, Fill
        std::vector<TPoint> points; // Rectangle: two corners; Polygon: its points
        TColor pen = 0;             // pen and fill in force for a Rectangle or Polygon
        TColor fill = 0;
    };

    void SetPenColor(TColor color) override {
        m_pen = color;
        calls.push_back({Kind::Pen, color, {}, m_pen, m_fill});
    }
    void SetFillColor(TColor color) override {
        m_fill = color;
        calls.push_back({Kind::Fill, color, {}, m_pen, m_fill});
    }
    void Rectangle(int left, int top, int right, int bottom) override {
        calls.push_back({Kind::Rectangle, 0, {{left, top}, {right, bottom}}, m_pen, m_fill});
    }
    void Polygon(const TPoint* points, int count) override {
        calls.push_back({Kind::Polygon, 0, {points, points + count}, m_pen, m_fill});
    }

    std::vector<Call> Polygons() const {
        std::vector<Call> result;
        for (const Call& c : calls)
            if (c.kind == Kind::Polygon)
                result.push_back(c);
        return result;
    }

    std::vector<Call> Rectangles() const {
        std::vector<Call> result;
        for (const Call& c : calls)
            if (c.kind == Kind::Rectangle)
                result.push_back(c);
        return result;
    }

    TColor Pen() const { return m_pen; }
    TColor Fill() const { return m_fill; }

    std::vector<Call> calls;

private:
    TColor m_pen = 0;
    TColor m_fill = 0xFFFFFF;
};
