// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <QString>

#include <array>

// What the game tells a screen reader beyond keyboard play: the news of each action, and the
// answers to the keys that say where the player is.

// The colour a side is named by, agreeing with "face": blanche, bleue, verte...
QString SideColorName(TColor colour);

// The side a face letter names, as the turn's line says it: "avant", "du haut"...
QString SideWordOf(char letter);

// The instructions, said once per game start and again on request.
QString InstructionsText();
// The main window's accessible description, said whenever it has the focus back: short.
QString ShortDescriptionText();

QString NewCubeText(int turns);              // a new cube, scrambled by so many turns
QString LoadedText(const QString& fileName); // a saved cube loaded from the file
QString SavedText(const QString& fileName);  // the cube saved in the file
QString LastTurnUndoneText();                // the last turn undone
QString NoTurnToUndoText();                  // an undo with nothing to undo
QString OptionsText(int size, int turns);    // the options as set: size bar, difficulty

// The orientation: the colours of the sides up, in front and to the right.
QString OrientationText(TColor up, TColor front, TColor right);
// A side read row by row (top row first, each from left to right): the side by its letter
// (0: by nothing but its colour), its middle's colour, and its nine colours.
QString SideReadText(char letter, TColor side, const std::array<TColor, 9>& rows);
// How many sides are of one colour.
QString ProgressText(int finishedSides);
