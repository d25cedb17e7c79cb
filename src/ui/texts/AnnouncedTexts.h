// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/GameTally.h"
#include "model/SideLetters.h"
#include "model/Types.h"
#include "storage/BestResults.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The lines the game both shows for a moment over the cube and says to a screen reader: the
// hints, the steps through the history, the move count and time, and the won game's results.

// The next move: the letter the player presses now (Maj+ for counter-clockwise), the side as
// seen, its centre's colour and the way: "R, face droite, centre bleu, sens horaire".
QString HintText(TSeenSide seen, bool clockwise, TColor centre);
QString SolvedHintText();         // H on a solved cube
QString HintWaitText();           // the solver's tables are not ready yet
QString PlayStartText(int turns); // Ctrl+H: the solution starts
QString PlayStoppedText();        // a key or a click stopped it

// Why a cube cannot be solved; the solver's fault as a number (see solver/CubeReading.h).
// --solve prints it too.
QString UnsolvableText(int fault);

// A time as a player reads it, whole seconds: "45 s", "2 min 05 s", "1 h 02 min 05 s".
QString DurationText(std::int64_t milliseconds);
// The move count and the time: "12 coups, 2 annulés, 1 rejoué, en 1 min 05 s."; before the
// first step, that none was played.
QString TallyText(const TMoveCount& count, std::int64_t milliseconds, bool started);
// A step through the history, where it leaves the cursor (turns before it, of all recorded).
QString UndoneText(std::size_t cursor, std::size_t size);
QString RedoneText(std::size_t cursor, std::size_t size);
QString NothingToUndoText();
QString NothingToRedoText();
// Said after the congratulation: the count and time, and what they beat at that difficulty
// (difficulty -1: a game not from a new cube, which keeps no results).
QString WonText(const TMoveCount& count, std::int64_t milliseconds, int difficulty,
                const TBeaten& beaten);
