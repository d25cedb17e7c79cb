// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Prints its argument as the game prints a note on its best results, and nothing else.
#include "ui/Diagnostics.h"

int main(int argc, char** argv) {
    InstallDiagnostics();
    if (argc > 1)
        LogBestResults(argv[1]);
    return 0;
}
