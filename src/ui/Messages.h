// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The fixed texts of the game's message boxes; a carriage return starts a new line.

QString HelpText();

// Built around the title: its characters 1-23, 22-44 and 44-87 on three lines, each piece
// cut where the title ends.
QString AboutText(const QString& title);

// The congratulation for a won game at a difficulty, ending with the title.
QString CongratulationText(int difficulty, const QString& title);
