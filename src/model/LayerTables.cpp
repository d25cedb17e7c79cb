// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/LayerTables.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"

// The trailing blanks, the short last field of layer 10 and the long rows of zeros are
// part of the data.
const TArray<std::string_view, 1, 12> LayerRingRows = {{
    "  2 22 35 34 42 47 48 29 15 14  9  1   ",
    "  5 24 38 37 44 50 51 31 18 17 11  4   ",
    "  7 25 40 39 45 52 54 33 21 19 12  6   ",
    " 41 46 53 54 51 48 49 43 36 35 38 40  ",
    " 26 28 32 33 31 29 30 27 23 22 24 25  ",
    "  8 13 20 21 18 15 16 10  3  2  5  7   ",
    "  8 26 41 39 37 34 36 23  3  1  4  6   ",
    " 13 28 46 45 44 42 43 27 10  9 11 12   ",
    " 20 32 53 52 50 47 49 30 16 14 17 19   ",
    "  2  5  7  8 13 20 21 18 15 16 10  3  ",
    " 22 24 25 26 28 32 33 31 29 30 27 23  ",
    " 35 38 40 41 46 53 54 51 48 49 43 36  ",
}};

// Layers 2, 5, 8 and 11 have no side stickers: each field of their rows reads "000" and gives 0.
const TArray<std::string_view, 1, 12> LayerFaceRingRows = {{
    "  3 23 36 43 49 30 16 10 ",
    "0000000000000000000000000000000000000000",
    "  8 26 41 46 53 32 20 13",
    " 39 45 52 50 47 42 34 37  ",
    "000000000000000000000000000000000000000",
    "  6 12 19 17 14  9  1  4 ",
    "  7 25 40 38 35 22  2  5 ",
    "00000000000000000000000000000000000000",
    " 21 33 54 51 48 29 15 18  ",
    "  1  4  6 12 19 17 14 9",
    "00000000000000000000000000000000000000",
    " 34 37 39 45 52 50 47 42 ",
}};

namespace {

// A decimal field with leading blanks skipped; what is not a digit ends the number.
Byte ParseField(std::string_view field) {
    // " 13" gives 13, the two-character field " 9" gives 9, and an empty or blank field gives 0.
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    int value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = value * 10 + (field[i] - '0');
    return static_cast<Byte>(value);
}

// Sets the position of entry to the last cubie face, in scan order, carrying its number.
void Resolve(TFaceletRef& entry) {
    // The number stays equal after each assignment, so later matches still overwrite earlier ones.
    // Inner faces carry 0, so an entry of 0 ends at face 6 of cubie (3, 3, 3); its position means
    // nothing for the layer.
    ForEachFace(GameState.Cube, [&](const TCubie&, const TFaceletRef& face) {
        if (face.Facelet == entry.Facelet)
            entry = face;
    });
}

bool SameCubie(const TFaceletRef& a, const TFaceletRef& b) {
    return a.Z == b.Z && a.Y == b.Y && a.X == b.X;
}

} // namespace

void ParseLayerRow(TLayer& layer, int kind, std::string_view row) {
    const int fields = kind == 1 ? 12 : 8;
    TArray<TFaceletRef, 1, 12>& half = kind == 1 ? layer.Ring : layer.FaceRing;
    for (int k = 1; k <= fields; ++k) {
        const std::size_t start = static_cast<std::size_t>(3 * k - 3);
        // Field 4 starts at character 9. A row that ends early yields empty fields, and so zeros,
        // where substr would throw for a start beyond the end.
        const std::string_view field =
            start < row.size() ? row.substr(start, 3) : std::string_view{};
        half[k].Facelet = ParseField(field);
    }
}

// Needs a cube already numbered by BuildCube. The numbers are parsed first, then resolved to cubie
// positions, and only then can the cubies of each ring be told apart.
void BuildLayers() {
    for (TLayer& layer : GameState.Layers)
        layer = TLayer{};
    for (int c = 1; c <= 12; ++c) {
        ParseLayerRow(GameState.Layers[c], 1, LayerRingRows[c]);
        ParseLayerRow(GameState.Layers[c], 2, LayerFaceRingRows[c]);
    }

    for (int c = 1; c <= 12; ++c)
        for (int i = 1; i <= 12; ++i) {
            Resolve(GameState.Layers[c].Ring[i]);
            // Entries 9 to 12 have no field in the rows and stay 0, so they resolve like any other
            // zero.
            Resolve(GameState.Layers[c].FaceRing[i]);
        }

    for (int c = 1; c <= 12; ++c) {
        TArray<TFaceletRef, 1, 9>& slots = GameState.LayerCubies[c];
        slots = TArray<TFaceletRef, 1, 9>{};
        // Collects the distinct cubies in ring order. In layer 1, stickers 2 and 1 open and close
        // the ring on the same cubie, which takes one slot; its twelve stickers lie on eight
        // cubies, so slot 9 keeps its default value.
        slots[1] = GameState.Layers[c].Ring[1];
        int filled = 1;
        for (int i = 2; i <= 12; ++i) {
            bool known = false;
            for (int s = 1; s <= filled; ++s)
                known = known || SameCubie(slots[s], GameState.Layers[c].Ring[i]);
            if (!known && filled < 9)
                slots[++filled] = GameState.Layers[c].Ring[i];
        }
    }

    // Copied last, so the backup holds resolved positions as well as numbers.
    GameState.LayersBackup = GameState.Layers;
}
