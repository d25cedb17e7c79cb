// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// Rows 1..3 are read; column 4 holds the shift added to every coordinate.
using TMatrix4 = TArray<TArray<Extended, 1, 4>, 1, 4>;

inline constexpr Extended Pi = 3.1415926535897932385L;

// r = (d * pi) / 180, the product first.
inline Extended DegToRad(Extended degrees) {
    return (degrees * Pi) / 180;
}

// Fills rows 1..3 of M: a point is turned by -a1 about x, then -a2 about y, then -a3 about z,
// and shifted by +1 on every axis. Angles in radians.
void RotationMatrix(Extended a1, Extended a2, Extended a3, TMatrix4& M);

// Out = M applied to P, each coordinate ((x*Mi1 + y*Mi2) + z*Mi3) + Mi4.
void TransformPoint(TPoint3D P, TPoint3D& Out, const TMatrix4& M);

// The window pixel of a transformed point: x' and y' shifted by 150, truncated toward zero.
TPoint WindowPixel(const TPoint3D& transformed);

// The matrix of a record's three angles, given in degrees.
void AnglesMatrix(const TArray<Extended, 1, 3>& angles, TMatrix4& M);

// The matrix of the last angles asked for: the 27 cubies of a paint usually share their
// angles, so their matrix is built once, with the same values as building it each time.
class TMatrixCache {
public:
    const TMatrix4& For(const TArray<Extended, 1, 3>& angles) {
        if (!m_valid || !(angles == m_angles)) {
            AnglesMatrix(angles, m_matrix);
            m_angles = angles;
            m_valid = true;
        }
        return m_matrix;
    }

private:
    TArray<Extended, 1, 3> m_angles;
    TMatrix4 m_matrix;
    bool m_valid = false;
};
