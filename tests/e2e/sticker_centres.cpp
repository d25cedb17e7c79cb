// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Prints one line per visible sticker whose colour can be told at its centre: the centre in
// window pixels, the colour there as RRGGBB and the sticker's number. It works from the tests'
// own model of the cube, not from the game's code. The cube is the one at start-up, changed
// by the arguments in order:
//   --scramble 25  the first new cube of a run (its 25 layers written out below)
//   --slider P     the options dialog's size slider moved to P, keeping colours and view
//   CODE           a turn code such as 0xFF04
#include "../reference/ReferenceCube.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    reference::Cube cube;
    int size = 23;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scramble") == 0 && i + 1 < argc) {
            const int turns = std::atoi(argv[++i]);
            if (turns > 25)
                return 2;
            cube = reference::Cube();
            for (int t = 0; t < turns; ++t)
                cube.Turn(reference::FirstScramble[t], 1);
        } else if (std::strcmp(argv[i], "--slider") == 0 && i + 1 < argc) {
            size = std::atoi(argv[++i]) + 8;
        } else {
            const long code = std::strtol(argv[i], nullptr, 0);
            cube.Turn(static_cast<int>(code & 0xFF), static_cast<int>(code >> 8));
        }
    }
    TCubie box;
    const TCubeArray records = reference::Records(cube, size, box);
    reference::PrintStickerCentres(records, box);
    return 0;
}
