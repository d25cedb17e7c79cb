// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/Projection.h"

#include <cmath>

// Takes points from the cube's space to window pixels. AnglesMatrix converts degrees and fills the
// matrix, TransformPoint applies it to each point, and WindowPixel drops the depth, so the view
// has no perspective. Row 4 of the matrix is left unset, and nothing here reads it.
void RotationMatrix(Extended a1, Extended a2, Extended a3, TMatrix4& M) {
    const Extended s1 = sinl(a1), c1 = cosl(a1);
    const Extended s2 = sinl(a2), c2 = cosl(a2);
    const Extended s3 = sinl(a3), c3 = cosl(a3);

    M[1][1] = c3 * c2;
    M[1][2] = s1 * s2 * c3 + c1 * s3;
    M[1][3] = -c1 * s2 * c3 + s1 * s3;
    M[1][4] = 1.0L;

    M[2][1] = -s3 * c2;
    M[2][2] = -s1 * s2 * s3 + c1 * c3;
    M[2][3] = c1 * s2 * s3 + s1 * c3;
    M[2][4] = 1.0L;

    M[3][1] = s2;
    M[3][2] = -s1 * c2;
    M[3][3] = c1 * c2;
    M[3][4] = 1.0L;
}

void TransformPoint(TPoint3D P, TPoint3D& Out, const TMatrix4& M) {
    Out.X = ((P.X * M[1][1] + P.Y * M[1][2]) + P.Z * M[1][3]) + M[1][4];
    Out.Y = ((P.X * M[2][1] + P.Y * M[2][2]) + P.Z * M[2][3]) + M[2][4];
    Out.Z = ((P.X * M[3][1] + P.Y * M[3][2]) + P.Z * M[3][3]) + M[3][4];
}

TPoint WindowPixel(const TPoint3D& transformed) {
    // The shift comes before the cast: an x' of -20.3 becomes 129.7, hence pixel 129.
    return TPoint{static_cast<std::int32_t>(transformed.X + 150),
                  static_cast<std::int32_t>(transformed.Y + 150)};
}

void AnglesMatrix(const TArray<Extended, 1, 3>& angles, TMatrix4& M) {
    RotationMatrix(DegToRad(angles[1]), DegToRad(angles[2]), DegToRad(angles[3]), M);
}
