// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

// The turn that carries the pressed sticker toward the released one: the first layer whose
// ring holds both numbers, direction 1 when the press lies further along the ring, else 255.
// 0 when no layer holds both.
TMove ResolveMove(Byte releaseFacelet, Byte pressFacelet);

// Turns the colours of one layer a quarter: direction 255 carries ring position i to i + 3
// and face-ring position j to j + 2, direction 1 back. Sets LastMove, also for no move.
// Leaves Layers[layer] rotated. false for layer 0 (or a layer that does not exist).
bool ApplyMove(TMove move);

// The next turn of a new cube's scramble, from the game's generator: a layer from 1 to 11
// (never 12, which turns the slice of layer 4) in direction 1.
TMove ScrambleMove();

// The player's turn from two picks (release first) when move is 0, else the turn move.
// Restores Layers from LayersBackup afterwards. true when a layer turned.
bool DoMove(const TFaceletRef& release, const TFaceletRef& press, TMove move);

// The quarter turn of a side's outer layer (side 1..6), clockwise as seen facing that side, or
// counter-clockwise.
TMove SideTurn(int side, bool clockwise);
