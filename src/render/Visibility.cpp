// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/Visibility.h"

#include "model/Construction.h"
#include "model/GameState.h"
#include "model/StateDoors.h"
#include "render/Projection.h"

// Finds which faces of a box the viewer sees, by turning its corners through the box's angles and
// judging each face by the summed depth of its four corners. ProjectCubeBox hands the result for
// CubeBox on as the shared FaceVisible, which FaceNumberVisible reads without computing anything
// anew, so a changed angle shows there only after another projection.
TArray<bool, 0, 6> VisibleFaces(const TCubie& box) {
    TMatrix4 M;
    AnglesMatrix(box.Angles, M);
    TArray<TPoint3D, 1, 8> transformed;
    for (int v = 1; v <= 8; ++v)
        TransformPoint(box.Vertices[v], transformed[v], M);

    TArray<bool, 0, 6> visible{};
    for (int f = 1; f <= 6; ++f) {
        const TArray<int, 1, 4>& q = FaceVertices[f];
        visible[f] = FacesViewer(transformed, q[1], q[2], q[3], q[4]);
    }
    return visible;
}

void ProjectCubeBox() {
    TakeVisibleFaces(VisibleFaces(GameState.CubeBox));
}

bool FacesViewer(const TArray<TPoint3D, 1, 8>& transformed, int p, int q, int r, int t) {
    const Extended sum =
        ((transformed[p].Z + transformed[q].Z) + transformed[r].Z) + transformed[t].Z;
    // A sum of exactly 0 counts as hidden.
    return sum > 0.0L;
}

bool FaceNumberVisible(Byte faceId) {
    return faceId <= 6 && GameState.FaceVisible[faceId];
}
