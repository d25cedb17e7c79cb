// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Types.h"
#include "storage/StorageError.h"

#include <QString>

#include <cstddef>
#include <string>

// The fixed texts of the game's message boxes; a carriage return starts a new line.

QString HelpText();

// Built around the title: its characters 1-23, 22-44 and 44-87 on three lines, each piece
// cut where the title ends.
QString AboutText(const QString& title);

// The congratulation for a won game at a difficulty, ending with the title.
QString CongratulationText(int difficulty, const QString& title);

// What went wrong with a file, as the game tells it: an input/output error as the run time
// names it ("Fichier introuvable", ..., "Erreur E/S n"), a saved cube the game cannot show
// ("Ce fichier n'est pas un cube VOLTRIX valide : ..."), or a start picture that failed its
// check (the reason alone, for the line that stops start-up).
QString StorageErrorText(const TStorageError& error);

// The main window's accessible description: what it shows and how to play, mouse and keys.
QString MainWindowDescription();

// The French name of the named colour nearest to a colour.
QString ColorName(TColor colour);

// The sticker under the keyboard's cursor, for a screen reader: its side (named by the colour
// of the side's middle sticker), its row and column on that side, its colour, and whether it
// is picked.
QString StickerText(TColor side, int row, int column, TColor colour, bool picked);

// News of keyboard play for a screen reader, said before the sticker under the cursor; the
// most useful word first.
QString KeyPickedText();      // a sticker picked
QString KeyPickDroppedText(); // the pick given up
QString KeyPickHiddenText();  // the pick's side turned away
QString OtherSideText();      // the cursor went over an edge
QString EdgeText();           // no sticker that way
QString OtherSidePickText();  // a second pick on another side
QString NotInLineText();      // a second pick in neither row nor column
// A turn of the picks' row or column (by its number as said), and what the first pick shows.
QString LineTurnedText(bool row, int number, TColor shown);
// A side's turn by its letter: which side as seen (F, B, U, D, L, R) and which way.
QString SideTurnedText(char letter, bool clockwise);
QString ViewTurnedText();  // an arrow in manual rotation
QString WindowMovedText(); // an arrow in move-window mode

// The titles of the file dialogs.
QString OpenDialogTitle();
QString SaveDialogTitle();

// Lines printed before any window opens, in UTF-8: the answers to --help and --version
// (each ending with a new line), a refused command line, and a display that cannot open.
std::string CommandLineHelpText();
std::string CommandLineVersionText();
std::string UnknownOptionText(const std::string& option);
std::string TooManyFilesText(std::size_t files);
std::string SolveWithoutFileText(); // --solve with no file after it
std::string NoDisplayText();
// Start-up stopped, and why (a StorageErrorText of the start picture).
std::string StartupFailedText(const std::string& reason);
