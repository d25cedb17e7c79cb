// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"
#include "render/Canvas.h"

// Clears the width x height window to white and draws the 27 cubies, inner faces first, then
// the stickers, rewriting every face's hit rectangle. Does nothing until CubeReady.
void PaintCube(TCanvas& canvas, int width, int height);

class TMatrixCache;

// Draws the faces of C whose Outer flag equals pass and that face the viewer, and rewrites
// all six FaceRects of C. A cache, when given, spares rebuilding the same matrix.
void PaintCubie(TCubie& C, Byte pass, TCanvas& canvas, TMatrixCache* cache = nullptr);

// Fills the quadrilateral of the projected corners P[i1..i4] with colour, outlined by the pen.
void FillFace(TCanvas& canvas, const TArray<TPoint, 1, 8>& P, int i1, int i2, int i3, int i4,
              TColor colour);

// A square centred on the mean of the four corners, its half-side the mean of the face's
// half-extents at the midpoints of AB and BC; empty when the face is seen nearly edge-on.
TRect FaceRect(TPoint A, TPoint B, TPoint C, TPoint D);

TPoint Midpoint(TPoint A, TPoint B);
