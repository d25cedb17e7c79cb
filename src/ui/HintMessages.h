// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <QString>

#include <string>

// The texts of the hints, shown and spoken alike.

// The next move: the letter the player presses now (Maj+ for counter-clockwise), the side as
// seen, its centre's colour and the way: "R, face droite, centre bleu, sens horaire".
QString HintText(char letter, bool clockwise, TColor centre);
QString SolvedHintText();         // H on a solved cube
QString HintWaitText();           // the solver's tables are not ready yet
QString PlayStartText(int turns); // Ctrl+H: the solution starts
QString PlayStoppedText();        // a key or a click stopped it

// Why a cube cannot be solved; the solver's fault as a number (see solver/CubeReading.h).
QString UnsolvableText(int fault);

// A move as --solve prints it: the letter, with an apostrophe for counter-clockwise.
std::string SolveLine(char letter, bool clockwise);
