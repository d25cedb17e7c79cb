// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/SavedCube.h"

#include "model/CubeWalk.h"
#include "storage/CubieImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Turns a saved cube into its fixed-size image and back, and checks a record before it reaches the
// game state. Reading takes the values unchecked; CheckSavedCube then goes through the cubies, the
// box and last the stickers, and reports the first problem. The order matters, because the sticker
// count uses numbers that the cubie check has already bounded.
constexpr Extended Limit = 1e6L;

std::size_t CubieOffset(int z, int y, int x) {
    // Coordinates run from 1 to 3. For z 2, y 1, x 3 the index is 9 + 0 + 2 = 11, and at 560 bytes
    // an image the offset is 6160.
    return static_cast<std::size_t>(9 * (z - 1) + 3 * (y - 1) + (x - 1)) * CubieImageSize;
}

bool Reasonable(Extended v) {
    return std::isfinite(v) && std::fabs(v) <= Limit;
}

TStorageError CheckCubie(const TCubie& C) {
    for (int v = 1; v <= 8; ++v)
        if (!Reasonable(C.Vertices[v].X) || !Reasonable(C.Vertices[v].Y) ||
            !Reasonable(C.Vertices[v].Z))
            return RecordFailure(RecordProblem::Corner);
    for (int a = 1; a <= 3; ++a)
        if (!Reasonable(C.Angles[a]))
            return RecordFailure(RecordProblem::Angle);
    for (int f = 1; f <= 6; ++f) {
        if (C.FaceIds[f] < 1 || C.FaceIds[f] > 6)
            return RecordFailure(RecordProblem::FaceNumber);
        if (C.Outer[f] > 1)
            return RecordFailure(RecordProblem::FaceKind);
        if (C.Facelet[f] > 54)
            return RecordFailure(RecordProblem::StickerNumber);
    }
    return {};
}

// What a torn or foreign file breaks and no turn can: every sticker number once, and six
// colours on nine stickers each.
TStorageError CheckStickers(const TCubeArray& cube) {
    // Indexed directly by sticker number, so CheckCubie must have refused numbers above 54 before
    // this runs. Slot 0 stays unused, as faces numbered 0 are skipped.
    std::array<int, 55> numbers{};
    struct Count {
        TColor colour;
        int stickers;
    };
    // 54 slots are enough even if every sticker has its own colour: the first repeated number ends
    // the counting, so at most 54 faces reach this table.
    std::array<Count, 54> colours{};
    std::size_t distinct = 0;
    TStorageError reason;
    ForEachFace(cube, [&](const TCubie& cubie, const TFaceletRef& face) {
        // The walk is not stopped from here; once a reason is set, the remaining faces are passed
        // over and the first problem stands.
        if (face.Facelet == 0 || reason)
            return;
        if (++numbers[face.Facelet] > 1) {
            reason = RecordFailure(RecordProblem::StickerTwice);
            return;
        }
        const TColor colour = cubie.Colors[face.Face];
        Count* count = std::find_if(colours.begin(), colours.begin() + distinct,
                                    [&](const Count& c) { return c.colour == colour; });
        if (count == colours.begin() + distinct)
            colours[distinct++] = {colour, 0};
        ++count->stickers;
    });
    if (reason)
        return reason;
    // No number was repeated by now, so a count below 54 means that some number is missing.
    if (std::count(numbers.begin() + 1, numbers.end(), 1) != 54)
        return RecordFailure(RecordProblem::StickerTwice);
    // Six colours alone do not pass: a split of 10, 8, 9, 9, 9 and 9 still adds up to 54 but is
    // refused.
    if (distinct != 6 || std::any_of(colours.begin(), colours.begin() + 6,
                                     [](const Count& c) { return c.stickers != 9; }))
        return RecordFailure(RecordProblem::ColourCount);
    return {};
}

} // namespace

void WriteSavedCube(const TSavedCube& record, TSavedCubeImage out) {
    // The difficulty is the last value, at 15680; clearing first gives the seven alignment bytes
    // after it a fixed value.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    ForEachCubie(record.Cube, [&](const TCubie& c, int z, int y, int x) {
        WriteCubieImage(c, out.subspan(CubieOffset(z, y, x)).first<CubieImageSize>());
    });
    WriteCubieImage(record.CubeBox, out.subspan<SavedCubeBoxOffset, CubieImageSize>());
    out[SavedDifficultyOffset] = record.Difficulty;
}

void ReadSavedCube(TConstSavedCubeImage in, TSavedCube& record) {
    ForEachCubie(record.Cube, [&](TCubie& c, int z, int y, int x) {
        ReadCubieImage(in.subspan(CubieOffset(z, y, x)).first<CubieImageSize>(), c);
    });
    ReadCubieImage(in.subspan<SavedCubeBoxOffset, CubieImageSize>(), record.CubeBox);
    record.Difficulty = in[SavedDifficultyOffset];
}

TStorageError CheckSavedCube(const TSavedCube& record) {
    TStorageError reason; // the first cubie's, in scan order
    ForEachCubie(record.Cube, [&](const TCubie& c, int, int, int) {
        if (!reason)
            reason = CheckCubie(c);
    });
    if (!reason)
        reason = CheckCubie(record.CubeBox);
    return reason ? reason : CheckStickers(record.Cube);
}

TStorageError LoadSavedCube(TConstSavedCubeImage in, TSavedCube& record) {
    ReadSavedCube(in, record);
    return CheckSavedCube(record);
}

TStorageError ApplySavedCube(TConstSavedCubeImage in) {
    // Read into a local record, so a refused image leaves the game state as it was.
    TSavedCube record;
    // Checked whole before anything changes.
    if (const TStorageError reason = LoadSavedCube(in, record))
        return reason;
    TakeSavedCube(record);
    return {};
}
