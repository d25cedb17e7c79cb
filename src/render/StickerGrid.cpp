// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/StickerGrid.h"

#include "model/GameState.h"
#include "model/SideAxes.h"
#include "render/Visibility.h"

#include <cmath>
#include <utility>

namespace {

// Gives a sticker its row and column as the viewer sees them, and finds the sticker an arrow leads
// to. Directions on screen are measured between centres of the FaceRects, so a paint of the
// current view must come first. GridPlaceOf and GridStep both take the layout from SideGridOf,
// which keeps numbering and arrows in agreement.
struct TScreenVector {
    double x = 0, y = 0;
};

TScreenVector CentreOf(const TCubieIndexes& at, int face) {
    const TRect& r = GameState.Cube[at[2]][at[1]][at[0]].FaceRects[face];
    return {(r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0};
}

// How the side's stickers move on screen per step along an axis, through its middle.
TScreenVector ScreenStep(int face, int axis) {
    TCubieIndexes low = SideMiddle(face), high = low;
    low[axis] = 1;
    high[axis] = 3;
    const TScreenVector a = CentreOf(low, face), b = CentreOf(high, face);
    // Indexes 1 and 3 lie two steps apart, hence the halves.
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
    // Compares |x| / length of the two steps, multiplied across so that nothing is divided by a
    // zero length. For va = (30, 10) and vb = (5, 40), levelA is about 1209 and levelB about 158,
    // so a runs along the rows.
    const double levelA = std::fabs(va.x) * std::hypot(vb.x, vb.y);
    const double levelB = std::fabs(vb.x) * std::hypot(va.x, va.y);
    if (levelB > levelA) {
        std::swap(a, b);
        // Only the axes were swapped: vb now belongs to a and va to b.
        return {a, vb.x < 0 ? -1 : 1, b, va.y < 0 ? -1 : 1};
    }
    return {a, va.x < 0 ? -1 : 1, b, vb.y < 0 ? -1 : 1};
}

int Numbered(int index, int sign) {
    // A negative sign turns indexes 1, 2, 3 into 3, 2, 1.
    return sign > 0 ? index : 4 - index;
}

} // namespace

TGridPlace GridPlaceOf(const TFaceletRef& sticker) {
    if (sticker.Z == 0)
        return {};
    const TSideGrid g = SideGridOf(sticker.Face);
    const TCubieIndexes at = CubieIndexesOf(sticker);
    return {Numbered(at[g.rowAxis], g.rowSign), Numbered(at[g.columnAxis], g.columnSign)};
}

std::optional<TGridStep> GridStep(const TFaceletRef& from, TArrow arrow) {
    if (from.Z == 0)
        return std::nullopt;
    const TSideGrid g = SideGridOf(from.Face);
    const bool alongRow = arrow == TArrow::Left || arrow == TArrow::Right;
    const int axis = alongRow ? g.columnAxis : g.rowAxis;
    const int forward = arrow == TArrow::Right || arrow == TArrow::Down ? 1 : -1;
    // Right on an axis whose index falls toward the right gives 1 * -1 = -1.
    const int step = forward * (alongRow ? g.columnSign : g.rowSign);
    TCubieIndexes at = CubieIndexesOf(from);
    TGridStep next;
    int face = from.Face;
    if (at[axis] + step >= 1 && at[axis] + step <= 3) {
        at[axis] += step;
    } else {
        // Past index 1 or 3 the cubie stays the same and only the face changes, to its side round
        // the edge.
        face = SideToward(axis, step);
        next.CrossedEdge = true;
    }
    const TCubie& c = GameState.Cube[at[2]][at[1]][at[0]];
    // A step onto a side turned away from the viewer is refused.
    if (!c.Outer[face] || !FaceNumberVisible(c.FaceIds[face]))
        return std::nullopt;
    next.Sticker = TFaceletRef{static_cast<Byte>(at[2]), static_cast<Byte>(at[1]),
                               static_cast<Byte>(at[0]), static_cast<Byte>(face), c.Facelet[face]};
    return next;
}
