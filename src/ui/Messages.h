// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"

#include <QString>

// The fixed texts of the game's message boxes; a carriage return starts a new line.

QString HelpText();

// Built around the title: its characters 1-23, 22-44 and 44-87 on three lines, each piece
// cut where the title ends.
QString AboutText(const QString& title);

// The congratulation for a won game at a difficulty, ending with the title.
QString CongratulationText(int difficulty, const QString& title);

// The main window's accessible description: what it shows and how to play, mouse and keys.
QString MainWindowDescription();

// The French name of the named colour nearest to a colour.
QString ColorName(TColor colour);

// The sticker under the keyboard's cursor, for a screen reader: its side (named by the colour
// of the side's middle sticker), its row and column on that side, its colour, and whether it
// is picked.
QString StickerText(TColor side, int row, int column, TColor colour, bool picked);
