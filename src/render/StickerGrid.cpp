// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/StickerGrid.h"

#include "model/GameState.h"
#include "render/Visibility.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Cubie indexes as (X, Y, Z); a side lies across two of them.
using TIndexes = std::array<int, 3>;

TIndexes IndexesOf(const TFaceletRef& s) {
    return {s.X, s.Y, s.Z};
}

// The two axes across a side: sides 1 and 2 lie across x and y, 3 and 5 across x and z, 4
// and 6 across y and z.
void AxesAcross(int face, int& a, int& b) {
    a = face == 4 || face == 6 ? 1 : 0;
    b = face == 1 || face == 2 ? 1 : 2;
}

// The side whose outward normal runs along an axis, toward sign.
int SideToward(int axis, int sign) {
    static constexpr int sides[3][2] = {{6, 4}, {3, 5}, {1, 2}}; // - then +
    return sides[axis][sign > 0 ? 1 : 0];
}

struct TScreenVector {
    double x = 0, y = 0;
};

TScreenVector CentreOf(const TIndexes& at, int face) {
    const TRect& r = Cube[at[2]][at[1]][at[0]].FaceRects[face];
    return {(r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0};
}

// How the side's stickers move on screen per step along an axis, through its middle.
TScreenVector ScreenStep(int face, int axis) {
    static constexpr int middle = 2;
    TIndexes low{middle, middle, middle}, high{middle, middle, middle};
    const int normalAxis = face == 1 || face == 2 ? 2 : face == 3 || face == 5 ? 1 : 0;
    low[normalAxis] = high[normalAxis] = face == 2 || face == 4 || face == 5 ? 3 : 1;
    low[axis] = 1;
    high[axis] = 3;
    const TScreenVector a = CentreOf(low, face), b = CentreOf(high, face);
    return {(b.x - a.x) / 2, (b.y - a.y) / 2};
}

// Which axis runs along the rows (the more level on screen) and which way each is numbered.
struct TSideGrid {
    int columnAxis, columnSign, rowAxis, rowSign;
};

TSideGrid SideGridOf(int face) {
    int a = 0, b = 0;
    AxesAcross(face, a, b);
    const TScreenVector va = ScreenStep(face, a), vb = ScreenStep(face, b);
    const double levelA = std::fabs(va.x) * std::hypot(vb.x, vb.y);
    const double levelB = std::fabs(vb.x) * std::hypot(va.x, va.y);
    if (levelB > levelA) {
        std::swap(a, b);
        return {a, vb.x < 0 ? -1 : 1, b, va.y < 0 ? -1 : 1};
    }
    return {a, va.x < 0 ? -1 : 1, b, vb.y < 0 ? -1 : 1};
}

int Numbered(int index, int sign) {
    return sign > 0 ? index : 4 - index;
}

} // namespace

TGridPlace GridPlaceOf(const TFaceletRef& sticker) {
    if (sticker.Z == 0)
        return {};
    const TSideGrid g = SideGridOf(sticker.Face);
    const TIndexes at = IndexesOf(sticker);
    return {Numbered(at[g.rowAxis], g.rowSign), Numbered(at[g.columnAxis], g.columnSign)};
}

std::optional<TGridStep> GridStep(const TFaceletRef& from, TArrow arrow) {
    if (from.Z == 0)
        return std::nullopt;
    const TSideGrid g = SideGridOf(from.Face);
    const bool alongRow = arrow == TArrow::Left || arrow == TArrow::Right;
    const int axis = alongRow ? g.columnAxis : g.rowAxis;
    const int forward = arrow == TArrow::Right || arrow == TArrow::Down ? 1 : -1;
    const int step = forward * (alongRow ? g.columnSign : g.rowSign);
    TIndexes at = IndexesOf(from);
    TGridStep next;
    int face = from.Face;
    if (at[axis] + step >= 1 && at[axis] + step <= 3) {
        at[axis] += step;
    } else {
        face = SideToward(axis, step);
        next.CrossedEdge = true;
    }
    const TCubie& c = Cube[at[2]][at[1]][at[0]];
    if (!c.Outer[face] || !FaceNumberVisible(c.FaceIds[face]))
        return std::nullopt;
    next.Sticker = TFaceletRef{static_cast<Byte>(at[2]), static_cast<Byte>(at[1]),
                               static_cast<Byte>(at[0]), static_cast<Byte>(face), c.Facelet[face]};
    return next;
}
