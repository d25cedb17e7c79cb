// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/Picking.h"

#include "model/GameState.h"
#include "render/Visibility.h"

TFaceletRef HitTest(int X, int Y) {
    for (int z = 1; z <= 3; ++z)
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x) {
                const TCubie& C = Cube[z][y][x];
                for (int f = 1; f <= 6; ++f) {
                    const TRect& r = C.FaceRects[f];
                    if (C.Outer[f] && FaceNumberVisible(C.FaceIds[f]) && r.Left <= X &&
                        X < r.Right && r.Top <= Y && Y < r.Bottom)
                        return TFaceletRef{static_cast<Byte>(z), static_cast<Byte>(y),
                                           static_cast<Byte>(x), static_cast<Byte>(f),
                                           C.Facelet[f]};
                }
            }
    return TFaceletRef{};
}
