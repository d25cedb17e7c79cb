// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/Turns.h"

#include "model/GameState.h"
#include "model/Random.h"
#include "model/SideAxes.h"

namespace {

constexpr Byte Forward = 255;

int RingPosition(const TLayer& layer, Byte facelet) {
    for (int i = 1; i <= 12; ++i)
        if (layer.Ring[i].Facelet == facelet)
            return i;
    return 0;
}

TColor& ColorAt(const TFaceletRef& at) {
    return GameState.Cube[at.Z][at.Y][at.X].Colors[at.Face];
}

// Entry i takes the old entry i + shift, counted from 1 modulo size.
void RotateEntries(TArray<TFaceletRef, 1, 12>& entries, int size, int shift) {
    TArray<TFaceletRef, 1, 12> old = entries;
    for (int i = 1; i <= size; ++i)
        entries[i] = old[((i - 1 + shift) % size + size) % size + 1];
}

bool ValidPick(const TFaceletRef& pick) {
    return pick.Z >= 1 && pick.Z <= 3 && pick.Y >= 1 && pick.Y <= 3 && pick.X >= 1 && pick.X <= 3 &&
           pick.Face >= 1 && pick.Face <= 6;
}

} // namespace

TMove ResolveMove(Byte releaseFacelet, Byte pressFacelet) {
    for (int c = 1; c <= 12; ++c) {
        const int release = RingPosition(GameState.Layers[c], releaseFacelet);
        const int press = RingPosition(GameState.Layers[c], pressFacelet);
        if (release != 0 && press != 0)
            return MakeMove(static_cast<Byte>(c), press > release ? 1 : Forward);
    }
    return 0;
}

bool ApplyMove(TMove move) {
    GameState.LastMove = move;
    const int c = MoveLayer(move);
    if (c == 0 || c > 12)
        return false;
    const int sign = MoveDirection(move) == Forward ? 1 : -1;
    TLayer& layer = GameState.Layers[c];
    const TLayer& pristine = GameState.LayersBackup[c];

    RotateEntries(layer.Ring, 12, 3 * sign);
    RotateEntries(layer.FaceRing, 8, 2 * sign);

    // All colours are read from the pristine positions before any is written.
    TArray<TColor, 1, 12> buffer;
    for (int i = 1; i <= 12; ++i)
        buffer[i] = ColorAt(pristine.Ring[i]);
    for (int i = 1; i <= 12; ++i)
        if (layer.Ring[i].Facelet != 0)
            ColorAt(layer.Ring[i]) = buffer[i];

    if (layer.FaceRing[1].Facelet != 0) {
        for (int j = 1; j <= 8; ++j)
            buffer[j] = ColorAt(pristine.FaceRing[j]);
        for (int j = 1; j <= 12; ++j)
            if (layer.FaceRing[j].Facelet != 0)
                ColorAt(layer.FaceRing[j]) = buffer[j];
    }
    return true;
}

TMove ScrambleMove() {
    return MakeMove(static_cast<Byte>(Random(11) + 1), 1);
}

TMove SideTurn(int side, bool clockwise) {
    // The outer layers across each axis (x, y, z), at cubie index 1 and 3, and the direction
    // that turns the side at index 3 clockwise as seen from outside.
    static constexpr Byte layers[3][2] = {{1, 3}, {7, 9}, {6, 4}};
    static constexpr Byte clockwiseAtEnd[3] = {1, 1, 255};
    const TSideAxis at = SideAxisOf(side);
    if (at.Sign == 0)
        return 0;
    const Byte end = clockwiseAtEnd[at.Axis];
    const Byte direction = at.Sign > 0 ? end : static_cast<Byte>(256 - end);
    return MakeMove(layers[at.Axis][at.Sign > 0 ? 1 : 0],
                    clockwise ? direction : static_cast<Byte>(256 - direction));
}

bool DoMove(const TFaceletRef& release, const TFaceletRef& press, TMove move) {
    bool result;
    if (MoveLayer(move) != 0) {
        result = ApplyMove(move);
    } else {
        if (release.Face != press.Face)
            return false;
        // A pick outside the cube names no sticker: nothing to turn, nothing touched.
        if (!ValidPick(release) || !ValidPick(press))
            return false;
        const Byte releaseNumber =
            GameState.Cube[release.Z][release.Y][release.X].Facelet[release.Face];
        const Byte pressNumber = GameState.Cube[press.Z][press.Y][press.X].Facelet[press.Face];
        result = ApplyMove(ResolveMove(releaseNumber, pressNumber));
    }
    GameState.Layers = GameState.LayersBackup;
    return result;
}
