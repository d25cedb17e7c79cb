// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// What the where-am-I keys must say at the start view, from the tests' own model of the cube
// and colour names written here: one line per key, the key's xdotool name, a tab, the line.
// The cube is the one at start-up, changed by the arguments in order (as sticker_centres):
//   --scramble N  the first N layers of the first new cube of a run
//   CODE          a turn code such as 0xFF04
#include "../reference/ReferenceCube.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The reference's side colours by name, as a side (feminine) and as a sticker.
const char* const SideNames[7] = {"", "cyan", "blanche", "rouge", "magenta", "jaune", "bleue"};
const char* const StickerNames[7] = {"", "cyan", "blanc", "rouge", "magenta", "jaune", "bleu"};

int SideOfColour(TColor c) {
    for (int s = 1; s <= 6; ++s)
        if (reference::Colors[s] == c)
            return s;
    return 0;
}

// At the start view: side 4 in front, 3 up, 2 on the left, 1 on the right (facing away),
// 6 at the back, 5 down, as the tests' projection has it.
struct Letter {
    const char* key;
    const char* words;
    int side, top, right; // the side, the one above it and the one to its right, facing it
};
constexpr Letter Letters[] = {{"ctrl+f", "avant", 4, 3, 1},     {"ctrl+b", "arrière", 6, 3, 2},
                              {"ctrl+u", "du haut", 3, 6, 1},   {"ctrl+d", "du bas", 5, 4, 1},
                              {"ctrl+l", "de gauche", 2, 3, 4}, {"ctrl+r", "de droite", 1, 3, 6}};

int Along(const reference::Sticker& s, int side) {
    const reference::Direction n = reference::Normals[side];
    return s.x * n.x + s.y * n.y + s.z * n.z;
}

} // namespace

int main(int argc, char** argv) {
    reference::Cube cube;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scramble") == 0 && i + 1 < argc) {
            const int turns = std::atoi(argv[++i]);
            if (turns > 25)
                return 2;
            cube = reference::Cube();
            for (int t = 0; t < turns; ++t)
                cube.Turn(reference::FirstScramble[t], 1);
        } else {
            const long code = std::strtol(argv[i], nullptr, 0);
            cube.Turn(static_cast<int>(code & 0xFF), static_cast<int>(code >> 8));
        }
    }
    // Each side's nine colours, row by row as seen facing it.
    std::array<std::array<int, 9>, 7> rows{};
    std::array<int, 7> middle{};
    for (const Letter& l : Letters)
        for (int n = 1; n <= cube.Count(); ++n) {
            const reference::Sticker& s = cube[n];
            if (s.side != l.side)
                continue;
            const int row = 1 - Along(s, l.top), column = 1 + Along(s, l.right);
            rows[l.side][row * 3 + column] = SideOfColour(s.colour);
            if (row == 1 && column == 1)
                middle[l.side] = SideOfColour(s.colour);
        }
    std::printf("o\tFace du haut %s, face avant %s, face de droite %s.\n", SideNames[middle[3]],
                SideNames[middle[4]], SideNames[middle[1]]);
    int finished = 0;
    for (int side = 1; side <= 6; ++side) {
        bool one = true;
        for (int c : rows[side])
            one = one && c == middle[side];
        finished += one;
    }
    if (finished == 6)
        std::printf("p\tRésolu : les 6 faces sont d'une seule couleur.\n");
    else
        std::printf("p\t%d face%s sur 6 d'une seule couleur.\n", finished, finished > 1 ? "s" : "");
    for (const Letter& l : Letters) {
        std::string line = std::string("Face ") + l.words + ", " + SideNames[middle[l.side]] + " :";
        for (int i = 0; i < 9; ++i)
            line += std::string(i > 0 && i % 3 == 0 ? " ; " : " ") + StickerNames[rows[l.side][i]];
        std::printf("%s\t%s.\n", l.key, line.c_str());
    }
    return 0;
}
