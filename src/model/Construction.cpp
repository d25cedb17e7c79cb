// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/Construction.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"

// Builds the cube's corners and solved colouring in the shared GameState. BuildCube places the
// cubies through InitCubie and marks their outer faces, then greys the inner faces and numbers the
// outer ones. ResizeCube sets the size fields first, because the build reads them, runs that same
// build and then puts the earlier angles and colours back.
const TArray<TArray<int, 1, 4>, 1, 6> FaceVertices = {{
    {{1, 2, 3, 4}},
    {{5, 6, 7, 8}},
    {{1, 2, 6, 5}},
    {{2, 3, 7, 6}},
    {{3, 4, 8, 7}},
    {{4, 1, 5, 8}},
}};

namespace {

// Sign of x, y and z of each vertex.
constexpr int VertexSigns[8][3] = {
    {-1, -1, -1}, {+1, -1, -1}, {+1, +1, -1}, {-1, +1, -1},
    {-1, -1, +1}, {+1, -1, +1}, {+1, +1, +1}, {-1, +1, +1},
};

} // namespace

// Each corner is twice the centre plus or minus s on each axis: with s = 23, a centre at 4 gives 8
// - 23 = -15 and 8 + 23 = 31.
void InitCubie(TCubie& C, TColor c1, TColor c2, TColor c3, TColor c4, TColor c5, TColor c6,
               TPoint3D centre) {
    const int s = GameState.CubieSize;
    for (int v = 1; v <= 8; ++v) {
        const int* sign = VertexSigns[v - 1];
        // The centre is doubled first, then the whole number +-s is added.
        C.Vertices[v].X = centre.X * 2.0L + static_cast<Extended>(sign[0] * s);
        C.Vertices[v].Y = centre.Y * 2.0L + static_cast<Extended>(sign[1] * s);
        C.Vertices[v].Z = centre.Z * 2.0L + static_cast<Extended>(sign[2] * s);
    }
    C.Colors = {{c1, c2, c3, c4, c5, c6}};
    C.Angles = {{45.0L, 45.0L, 0.0L}};
    C.FaceIds = {{1, 2, 3, 4, 5, 6}};
    // Cleared so that a cubie built again keeps no old marks or numbers; BuildCube sets them
    // afterwards.
    C.Outer = {};
    C.Facelet = {};
}

void BuildCube() {
    Byte counter = 0;
    InitCubie(GameState.CubeBox, FaceColors[1], FaceColors[2], FaceColors[3], FaceColors[4],
              FaceColors[5], FaceColors[6], TPoint3D{0, 0, 0});

    // The centres along each axis are -s, g and s + 2g: the cube is not centred on 0.
    Extended z = -static_cast<Extended>(GameState.CubieSize);
    for (int i = -1; i <= 1; ++i) {
        Extended y = -static_cast<Extended>(GameState.CubieSize);
        for (int j = -1; j <= 1; ++j) {
            Extended x = -static_cast<Extended>(GameState.CubieSize);
            for (int k = -1; k <= 1; ++k) {
                TCubie& C = GameState.Cube[i + 2][j + 2][k + 2];
                InitCubie(C, FaceColors[1], FaceColors[2], FaceColors[3], FaceColors[4],
                          FaceColors[5], FaceColors[6], TPoint3D{x, y, z});
                if (i == 1)
                    C.Outer[2] = 1;
                if (i == -1)
                    C.Outer[1] = 1;
                if (j == 1)
                    C.Outer[5] = 1;
                if (j == -1)
                    C.Outer[3] = 1;
                if (k == -1)
                    C.Outer[6] = 1;
                if (k == 1)
                    C.Outer[4] = 1;
                // With size 23 and gap 4 the centres run -23, 4, 31; once doubled, neighbouring
                // cubies stand 8 apart, twice the gap.
                x = (x + GameState.CubieSize) + GameState.CubieGap;
            }
            y = (y + GameState.CubieSize) + GameState.CubieGap;
        }
        z = (z + GameState.CubieSize) + GameState.CubieGap;
    }

    // Runs once the Outer marks are set. Numbers follow the scan order: cubie (1, 1, 1) gets 1, 2,
    // 3 on its faces 1, 3, 6. The rows in LayerTables.cpp depend on this order.
    ForEachFace(GameState.Cube, [&](TCubie& C, const TFaceletRef& face) {
        if (!C.Outer[face.Face]) {
            C.Colors[face.Face] = GreyColor;
        } else {
            ++counter;
            C.Facelet[face.Face] = counter;
        }
    });
}

void ResizeCube(int sliderPosition) {
    GameState.CubieSize = static_cast<Byte>(sliderPosition + 8);
    GameState.CubieGap = static_cast<Byte>(GameState.CubieSize / 5);
    // Copied before BuildCube, which resets every colour and angle to the solved, default view.
    const TCubeArray kept = GameState.Cube;
    BuildCube();
    ForEachCubie(GameState.Cube, [&](TCubie& c, int z, int y, int x) {
        c.Angles = kept[z][y][x].Angles;
        c.Colors = kept[z][y][x].Colors;
    });
    // All cubies carry the same view angles.
    GameState.CubeBox.Angles = GameState.Cube[1][1][1].Angles;
}
