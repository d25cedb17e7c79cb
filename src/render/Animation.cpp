// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "render/Animation.h"

#include "model/GameState.h"
#include "render/ViewRotation.h"

namespace {

constexpr int TiltDegrees = 4;
constexpr int PauseMilliseconds = 100;

} // namespace

void AnimateMove(TMove move, TAnimationHost& host) {
    if (!host.AnimationEnabled())
        return;
    const int layer = MoveLayer(move);
    if (layer < 1 || layer > 12)
        return;
    const int angle = layer <= 3 ? 1 : 2;
    const TArray<TFaceletRef, 1, 9>& slots = GameState.LayerCubies[layer];

    // One saved value serves the whole layer: all cubies carry the same view angles.
    Extended saved = 0;
    for (const TFaceletRef& slot : slots) {
        if (slot.Z == 0)
            continue;
        Extended& a = GameState.Cube[slot.Z][slot.Y][slot.X].Angles[angle];
        saved = a;
        StepAngle(a, TiltDegrees);
    }
    host.PaintCube();
    host.Sleep(PauseMilliseconds); // blocks the whole interface, timer included
    for (const TFaceletRef& slot : slots) {
        if (slot.Z == 0)
            continue;
        GameState.Cube[slot.Z][slot.Y][slot.X].Angles[angle] = saved;
    }
    host.PaintCube();
}
