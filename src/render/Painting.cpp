// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/Painting.h"

#include "model/Construction.h"
#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "render/Projection.h"
#include "render/Visibility.h"

#include <algorithm>
#include <cstdlib>

// Draws the cube held in GameState: each cubie's vertices are turned into window pixels, then its
// visible faces are filled. There is no depth sorting; the two passes put the stickers over the
// inner faces because later fills cover earlier ones. Each cubie's FaceRects are renewed on the
// way for picking to read.
void PaintCube(TCanvas& canvas, int width, int height) {
    if (!GameState.CubeReady)
        return;
    canvas.SetPenColor(WhiteColor);
    canvas.Rectangle(0, 0, width, height);
    canvas.SetPenColor(BlackColor);
    TMatrixCache cache;
    for (Byte pass = 0; pass <= 1; ++pass)
        ForEachCubie(GameState.Cube,
                     [&](TCubie& c, int, int, int) { PaintCubie(c, pass, canvas, &cache); });
}

void PaintCubie(TCubie& C, Byte pass, TCanvas& canvas, TMatrixCache* cache) {
    TMatrix4 own;
    if (!cache)
        AnglesMatrix(C.Angles, own);
    // own is filled only when there is no cache, and is read only then.
    const TMatrix4& M = cache ? cache->For(C.Angles) : own;
    TArray<TPoint, 1, 8> P;
    for (int v = 1; v <= 8; ++v) {
        TPoint3D transformed;
        TransformPoint(C.Vertices[v], transformed, M);
        P[v] = WindowPixel(transformed);
    }
    for (int f = 1; f <= 6; ++f) {
        const TArray<int, 1, 4>& q = FaceVertices[f];
        if (FaceNumberVisible(C.FaceIds[f]) && C.Outer[f] == pass)
            FillFace(canvas, P, q[1], q[2], q[3], q[4], C.Colors[f]);
        // Done outside the test above, so hidden faces get a rectangle too and readers must check
        // visibility themselves.
        C.FaceRects[f] = FaceRect(P[q[1]], P[q[2]], P[q[3]], P[q[4]]);
    }
}

void FillFace(TCanvas& canvas, const TArray<TPoint, 1, 8>& P, int i1, int i2, int i3, int i4,
              TColor colour) {
    canvas.SetFillColor(colour);
    const TPoint outline[5] = {P[i1], P[i2], P[i3], P[i4], P[i1]};
    canvas.Polygon(outline, 5);
    // PaintCube clears the window without choosing a fill, so it depends on this colour being left
    // set.
    canvas.SetFillColor(BackColor);
}

TRect FaceRect(TPoint A, TPoint B, TPoint C, TPoint D) {
    const TPoint M1 = Midpoint(A, B);
    const TPoint M2 = Midpoint(B, C);
    const std::int32_t cx = (A.X + B.X + C.X + D.X) / 4;
    const std::int32_t cy = (A.Y + B.Y + C.Y + D.Y) / 4;
    const std::int32_t dx1 = std::abs(M1.X - cx), dx2 = std::abs(M2.X - cx);
    const std::int32_t dy1 = std::abs(M1.Y - cy), dy2 = std::abs(M2.Y - cy);
    // For corners (0,0), (20,0), (20,20), (0,20) the centre is (10,10) and the midpoints are
    // (10,0) and (20,10), so h = (10 + 10) / 2 = 10 and the square runs from 0 to 20.
    std::int32_t h = (std::max(dx1, dx2) + std::max(dy1, dy2)) / 2;
    if ((dx1 < 2 && dx2 < 2) || (dy1 < 2 && dy2 < 2))
        h = 0;
    return TRect{cx - h, cy - h, cx + h, cy + h};
}

TPoint Midpoint(TPoint A, TPoint B) {
    return TPoint{(A.X + B.X) / 2, (A.Y + B.Y) / 2};
}
