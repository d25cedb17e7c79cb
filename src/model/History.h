// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <cstddef>
#include <vector>

// The quarter turn that takes move back: the same layer the other way.
constexpr TMove InverseMove(TMove move) {
    return MakeMove(MoveLayer(move), MoveDirection(move) == 1 ? 255 : 1);
}

// The turns of one game since its new cube or load, two bytes a turn, with a cursor: the turns
// before it are on the cube, those after it can be redone.
//
// It also knows what the last attempted turn did to it, so that the one-level undo copy (the
// cube as it was before that attempt) always names a place in it: restoring the copy moves the
// cursor back over a turn or a redo, forward over an undo, and when the copy comes from before
// the history began (a new cube or a load since), the history starts again from that cube.
class THistory {
public:
    // What restoring the undo copy did to the history.
    enum class TUndoCopy { Unchanged, SteppedBack, SteppedForward, Restarted };

    // Empty, and the undo copy from before it (a new cube or a load).
    void Clear();
    // A turn played at the cursor: what could be redone is dropped.
    void Record(TMove move);
    // The turn that takes back the last turn before the cursor; 0 at the start.
    TMove UndoMove() const;
    // The turn that redoes the first turn after the cursor; 0 when nothing is undone.
    TMove RedoMove() const;
    // The cursor over the turn that UndoMove or RedoMove played.
    void StepBack();
    void StepForward();
    // An attempted turn that turned nothing: the undo copy is the cube as it stands.
    void NoTurn();
    // The undo copy was put back on the cube.
    TUndoCopy UndoCopyRestored();

    std::size_t Size() const { return m_moves.size(); }
    std::size_t Cursor() const { return m_cursor; }
    // The turns played from the start up to the cursor, in order.
    const std::vector<TMove>& Moves() const { return m_moves; }

private:
    enum class TLastStep { None, Forward, Back, Outside };

    std::vector<TMove> m_moves;
    std::size_t m_cursor = 0;
    TLastStep m_last = TLastStep::None;
};
