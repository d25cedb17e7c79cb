// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// What the turn animation needs of the window: its setting, a paint that is on screen when
// it returns, and a blocking pause.
class TAnimationHost {
public:
    virtual ~TAnimationHost() = default;
    virtual bool AnimationEnabled() = 0;
    virtual void PaintCube() = 0;
    virtual void Sleep(int milliseconds) = 0;
};

// Shows the turned layer tilted by 4 degrees for 100 ms, then puts every angle back and
// paints again. Layers 1..3 tilt the first view angle, 4..12 the second. Does nothing while
// the animation is switched off.
void AnimateMove(TMove move, TAnimationHost& host);
