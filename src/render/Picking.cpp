// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/Picking.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "render/Visibility.h"

// Looks the point up in the rectangles that painting stored in the cubies, so a paint must come
// first. Visibility is tested again because painting stores rectangles for hidden faces too.
TFaceletRef HitTest(int X, int Y) {
    return FindFace(GameState.Cube,
                    [X, Y](const TCubie& C, const TFaceletRef& face) {
                        const int f = face.Face;
                        const TRect& r = C.FaceRects[f];
                        return C.Outer[f] && FaceNumberVisible(C.FaceIds[f]) && r.Left <= X &&
                               X < r.Right && r.Top <= Y && Y < r.Bottom;
                    })
        .value_or(TFaceletRef{});
}
