// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// The four corners of each face, in the order used to fill it, to build its hit
// rectangle and to test its visibility.
extern const TArray<TArray<int, 1, 4>, 1, 6> FaceVertices;

// Fills C as a cubie of half-edge CubieSize around the doubled centre: corners, the
// colours c1..c6 of faces 1..6, the default view angles, face numbers, no stickers.
// FaceRects are left as they are.
void InitCubie(TCubie& C, TColor c1, TColor c2, TColor c3, TColor c4, TColor c5, TColor c6,
               TPoint3D centre);

// Rebuilds CubeBox and all 27 cubies of Cube as the solved cube in the default view at
// the current CubieSize and CubieGap, and numbers the stickers 1..54.
void BuildCube();

// The size of the options dialog's slider position: CubieSize = position + 8, CubieGap =
// CubieSize / 5. Rebuilds the cube at that size keeping every cubie's angles and colours,
// and gives CubeBox the cubies' view angles again.
void ResizeCube(int sliderPosition);
