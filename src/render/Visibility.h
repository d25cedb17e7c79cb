// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// The faces (1..6) of a box that face the viewer, from its corners and angles; entry 0 false.
TArray<bool, 0, 6> VisibleFaces(const TCubie& box);

// Recomputes FaceVisible[0..6] from CubeBox, and hands it in through TakeVisibleFaces.
void ProjectCubeBox();

// Whether the sum of the depths of the four transformed corners p, q, r, t is above 0.
bool FacesViewer(const TArray<TPoint3D, 1, 8>& transformed, int p, int q, int r, int t);

// FaceVisible of a face number, false for a number outside 1..6 (only a crafted file
// carries one).
bool FaceNumberVisible(Byte faceId);
