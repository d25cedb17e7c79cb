// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/ViewSides.h"

#include "model/Construction.h"
#include "model/GameState.h"
#include "model/SideAxes.h"
#include "render/Projection.h"

namespace {

// Of two sides, whether a is the better by key, with ties (seen on a corner or an edge)
// broken by second.
template <typename Key, typename Second>
bool Better(int a, int b, Key key, Second second) {
    constexpr Extended Alike = 1e-4L;
    if (b == 0)
        return true;
    if (key(a) > key(b) + Alike)
        return true;
    return key(a) > key(b) - Alike && second(a) > second(b);
}

} // namespace

TViewSides ViewSides() {
    TMatrix4 M;
    AnglesMatrix(GameState.CubeBox.Angles, M);
    // Each side's outward direction as seen: from the box's middle to the side's middle.
    // Screen x grows to the right, y downward, z toward the viewer.
    TPoint3D middle{0, 0, 0};
    TArray<TPoint3D, 1, 8> t;
    for (int v = 1; v <= 8; ++v) {
        TransformPoint(GameState.CubeBox.Vertices[v], t[v], M);
        middle = {middle.X + t[v].X / 8, middle.Y + t[v].Y / 8, middle.Z + t[v].Z / 8};
    }
    TPoint3D out[7] = {};
    for (int f = 1; f <= 6; ++f)
        for (int i = 1; i <= 4; ++i) {
            const TPoint3D& p = t[FaceVertices[f][i]];
            out[f] = {out[f].X + (p.X - middle.X) / 4, out[f].Y + (p.Y - middle.Y) / 4,
                      out[f].Z + (p.Z - middle.Z) / 4};
        }
    auto toViewer = [&](int f) { return out[f].Z; };
    auto leftward = [&](int f) { return -out[f].X; };
    auto upward = [&](int f) { return -out[f].Y; };
    auto rightward = [&](int f) { return out[f].X; };

    TViewSides v;
    for (int f = 1; f <= 6; ++f)
        if (Better(f, v.Front, toViewer, leftward))
            v.Front = f;
    v.Back = OppositeSide(v.Front);
    for (int f = 1; f <= 6; ++f)
        if (f != v.Front && f != v.Back && Better(f, v.Up, upward, toViewer))
            v.Up = f;
    v.Down = OppositeSide(v.Up);
    for (int f = 1; f <= 6; ++f)
        if (f != v.Front && f != v.Back && f != v.Up && f != v.Down &&
            Better(f, v.Right, rightward, toViewer))
            v.Right = f;
    v.Left = OppositeSide(v.Right);
    return v;
}

int TViewSides::SideAt(TSeenSide seen) const {
    static constexpr int TViewSides::*places[] = {&TViewSides::Front, &TViewSides::Back,
                                                  &TViewSides::Up,    &TViewSides::Down,
                                                  &TViewSides::Left,  &TViewSides::Right};
    return this->*places[static_cast<int>(seen)]; // in TSeenSide's order
}

TSeenSide TViewSides::SeenAs(int side) const {
    for (TSeenSide seen :
         {TSeenSide::Front, TSeenSide::Back, TSeenSide::Up, TSeenSide::Down, TSeenSide::Left})
        if (SideAt(seen) == side)
            return seen;
    return TSeenSide::Right;
}

char ViewLetter(int side) {
    return LetterOf(ViewSides().SeenAs(side));
}
