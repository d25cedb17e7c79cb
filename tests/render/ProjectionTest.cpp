// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/Projection.h"
#include "model/Construction.h"
#include "model/GameState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Takes degrees, while RotationMatrix works in radians. The matrix it fills is read with indices
// from 1.
TMatrix4 MatrixOfDegrees(Extended a1, Extended a2, Extended a3) {
    TMatrix4 M;
    RotationMatrix(DegToRad(a1), DegToRad(a2), DegToRad(a3), M);
    return M;
}

TEST(ProjectionTest, ZeroAnglesGiveTheIdentityShiftedByOne) {
    const TMatrix4 M = MatrixOfDegrees(0, 0, 0);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(M[r][c], r == c ? 1.0L : 0.0L) << r << c;
        // Column 4 holds the shift, which adds 1 to each coordinate even without any rotation.
        EXPECT_EQ(M[r][4], 1.0L);
    }
    TPoint3D out;
    TransformPoint(TPoint3D{-69, 10.5L, 3}, out, M);
    EXPECT_EQ(out, (TPoint3D{-68, 11.5L, 4}));
    // Here x is -69 + 151 = 82, and y is 10.5 + 151 = 161.5, cut to 161. Of the 151, 1 comes from
    // the matrix and 150 from WindowPixel.
    EXPECT_EQ(WindowPixel(out), (TPoint{82, 161})); // trunc(x + 151), trunc(y + 151)
}

TEST(ProjectionTest, DefaultViewMatrix) {
    const TMatrix4 M = MatrixOfDegrees(45, 45, 0);
    // The sine and cosine of 45 degrees are both h, and their products give the 0.5 entries. The
    // expected table counts from 0 and the matrix from 1, hence the - 1 below.
    const Extended h = std::sqrt(0.5L);
    const Extended expected[3][3] = {{h, 0.5L, -0.5L}, {0, h, h}, {h, -0.5L, 0.5L}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_NEAR(static_cast<double>(M[r][c]), static_cast<double>(expected[r - 1][c - 1]),
                        1e-15)
                << r << c;
}

// Bits of the 80-bit results. At 3 degrees the product first rounds up the last bit; the
// quotient first (3 times pi / 180) would end in ...ead05.
TEST(ProjectionTest, DegreesToRadiansTakesTheProductFirst) {
    // These compare exactly, so they need a long double with a 64-bit significand. The values for
    // 45 and 180 degrees share their digits and differ only by a factor of 4 in the exponent.
    EXPECT_EQ(DegToRad(45), 0xc.90fdaa22168c235p-4L);
    EXPECT_EQ(DegToRad(180), 0xc.90fdaa22168c235p-2L);
    EXPECT_EQ(DegToRad(3), 0xd.6774f9bdf5ead06p-8L);
}

struct VertexCase {
    int z, y, x, vertex;
    TPoint pixel;
};

class DefaultVertexTest : public ::testing::TestWithParam<VertexCase> {};

// Runs the whole path from a freshly built cube: the cubie's own angles make the matrix, the
// matrix moves the vertex, and the result is cut to a pixel.
TEST_P(DefaultVertexTest, LandsOnItsPixel) {
    ResetGameState();
    BuildCube();
    const VertexCase& c = GetParam();
    TMatrix4 M;
    AnglesMatrix(GameState.Cube[c.z][c.y][c.x].Angles, M);
    TPoint3D out;
    TransformPoint(GameState.Cube[c.z][c.y][c.x].Vertices[c.vertex], out, M);
    EXPECT_EQ(WindowPixel(out), c.pixel);
}

INSTANTIATE_TEST_SUITE_P(Figures, DefaultVertexTest,
                         ::testing::Values(VertexCase{1, 1, 1, 1, {102, 53}},
                                           VertexCase{1, 1, 1, 7, {134, 118}},
                                           VertexCase{3, 3, 3, 7, {211, 271}}));

// With h = 0.70711, the x row gives -69 * (h + 0.5 - 0.5) + 1 = -47.790 and the y row -69 * 2h + 1
// = -96.581. Adding 150 and truncating yields the pixel (102, 53) expected for vertex 1 of cubie
// (1, 1, 1).
TEST(ProjectionTest, FirstCornerTransformsAsFigured) {
    TPoint3D out;
    TransformPoint(TPoint3D{-69, -69, -69}, out, MatrixOfDegrees(45, 45, 0));
    EXPECT_NEAR(static_cast<double>(out.X), -47.790, 5e-4);
    EXPECT_NEAR(static_cast<double>(out.Y), -96.581, 5e-4);
    EXPECT_NEAR(static_cast<double>(out.Z), -47.790, 5e-4);
}

// x is the coordinate after the window shift of 150, just before it is cut to a whole pixel.
struct TruncCase {
    Extended x;
    std::int32_t pixel;
};

class TruncationTest : public ::testing::TestWithParam<TruncCase> {};

// Toward zero: x' + 150 of -0.5 gives 0, not -1.
TEST_P(TruncationTest, PixelsTruncateTowardZero) {
    const TruncCase& c = GetParam();
    // Taking 150 off first cancels the 150 WindowPixel adds, so the cut is made on c.x itself. For
    // -1.99 the pixel is -1, where rounding down would give -2.
    EXPECT_EQ(WindowPixel(TPoint3D{c.x - 150, c.x - 150, 0}), (TPoint{c.pixel, c.pixel}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TruncationTest,
                         ::testing::Values(TruncCase{-0.5L, 0}, TruncCase{102.99L, 102},
                                           TruncCase{-1.99L, -1}, TruncCase{0.0L, 0},
                                           TruncCase{271.0L, 271}));

} // namespace
