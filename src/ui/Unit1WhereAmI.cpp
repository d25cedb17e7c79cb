// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Keys that tell a player who cannot see the cube where things stand, changing nothing: the
// instructions again, the orientation, a side read row by row, how far from solved; and the
// news of actions that would otherwise pass in silence.
#include "ui/Unit1WhereAmI.h"

#include "model/GameState.h"
#include "model/SideAxes.h"
#include "render/StickerGrid.h"
#include "render/ViewSides.h"
#include "ui/Unit1KeyMarks.h"
#include "ui/Unit1Speech.h"
#include "ui/texts/SpokenTexts.h"

#include <QAction>

#include <array>

namespace {

using TIndexes = TCubieIndexes;

TFaceletRef StickerAt(int side, const TIndexes& at) {
    const TCubie& c = GameState.Cube[at[2]][at[1]][at[0]];
    return TFaceletRef{static_cast<Byte>(at[2]), static_cast<Byte>(at[1]), static_cast<Byte>(at[0]),
                       static_cast<Byte>(side), c.Facelet[side]};
}

TColor ColourAt(int side, const TIndexes& at) {
    return GameState.Cube[at[2]][at[1]][at[0]].Colors[side];
}

// Calls f(indexes) for the nine stickers of a side.
template <typename F>
void ForEachSticker(int side, F f) {
    int a = 0, b = 0;
    AxesAcross(side, a, b);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            TIndexes at = SideMiddle(side);
            at[a] = i;
            at[b] = j;
            f(at);
        }
}

int FinishedSides() {
    int finished = 0;
    for (int side = 1; side <= 6; ++side) {
        bool one = true;
        const TColor middle = MiddleColour(GameState.Cube, side);
        ForEachSticker(side,
                       [&](const TIndexes& at) { one = one && ColourAt(side, at) == middle; });
        finished += one;
    }
    return finished;
}

// A side's outward direction along the cubie indexes' axes (x, y, z): one of them -1 or 1.
TIndexes NormalOf(int side) {
    const TSideAxis p = SideAxisOf(side);
    TIndexes n{0, 0, 0};
    n[p.Axis] = p.Sign;
    return n;
}

int Dot(const TIndexes& at, const TIndexes& n) {
    return (at[0] - 2) * n[0] + (at[1] - 2) * n[1] + (at[2] - 2) * n[2];
}

// A side as seen facing it, in the letters' frame: row 1 next to the side above it (the up
// side for the four around, the back for the up side, the front for the down side), column 1
// on the left. The same whether the side is in sight or not.
QString ReadSideSeenAs(TSeenSide seen) {
    const TViewSides v = ViewSides();
    struct Frame {
        TSeenSide seen;
        int side, top, right;
    };
    const Frame frames[] = {
        {TSeenSide::Front, v.Front, v.Up, v.Right}, {TSeenSide::Back, v.Back, v.Up, v.Left},
        {TSeenSide::Left, v.Left, v.Up, v.Front},   {TSeenSide::Right, v.Right, v.Up, v.Back},
        {TSeenSide::Up, v.Up, v.Back, v.Right},     {TSeenSide::Down, v.Down, v.Front, v.Right}};
    for (const Frame& f : frames) {
        if (f.seen != seen)
            continue;
        const TIndexes top = NormalOf(f.top), right = NormalOf(f.right);
        std::array<TColor, 9> rows{};
        ForEachSticker(f.side, [&](const TIndexes& at) {
            rows[(1 - Dot(at, top)) * 3 + 1 + Dot(at, right)] = ColourAt(f.side, at);
        });
        return SideReadText(seen, MiddleColour(GameState.Cube, f.side), rows);
    }
    return {};
}

// The side under the cursor in the cursor's own rows and columns, as the arrows walk them.
QString ReadCursorSide(int side) {
    std::array<TColor, 9> rows{};
    ForEachSticker(side, [&](const TIndexes& at) {
        const TGridPlace place = GridPlaceOf(StickerAt(side, at));
        if (place.Row >= 1 && place.Column >= 1)
            rows[(place.Row - 1) * 3 + place.Column - 1] = ColourAt(side, at);
    });
    return SideReadText(ViewSides().SeenAs(side), MiddleColour(GameState.Cube, side), rows);
}

} // namespace

TWhereAmI::TWhereAmI(TMainSpeech& speech, const TKeyMarks& marks, const QAction* undo)
    : m_speech(speech), m_marks(marks), m_undo(undo) {}

bool TWhereAmI::WhereAmIKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!GameState.CubeReady)
        return false;
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        if (key == Qt::Key_Z && !m_undo->isEnabled()) {
            // The menu's shortcut is off: nothing to undo, said so.
            m_speech.Speak(NoTurnToUndoText());
            return true;
        }
        if (const std::optional<TSeenSide> seen = SeenSideOfLetter(key)) {
            m_speech.Speak(ReadSideSeenAs(*seen));
            return true;
        }
        return false;
    }
    if (mods != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_I:
        m_speech.Speak(InstructionsText());
        return true;
    case Qt::Key_O: {
        const TViewSides v = ViewSides();
        m_speech.Speak(OrientationText(MiddleColour(GameState.Cube, v.Up),
                                       MiddleColour(GameState.Cube, v.Front),
                                       MiddleColour(GameState.Cube, v.Right)));
        return true;
    }
    case Qt::Key_C: {
        const int side =
            m_marks.CursorShown && m_marks.Cursor.Z != 0 ? m_marks.Cursor.Face : ViewSides().Front;
        m_speech.Speak(ReadCursorSide(side));
        return true;
    }
    case Qt::Key_P:
        m_speech.Speak(ProgressText(FinishedSides()));
        return true;
    default:
        return false;
    }
}
