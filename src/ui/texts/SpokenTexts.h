// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/SideLetters.h"
#include "model/Types.h"

#include <QString>

#include <array>
#include <optional>

// What a screen reader says: the names and descriptions of the windows and their controls, the
// news of keyboard play and of each action, and the answers to the keys that say where the
// player is. Lines also shown over the cube are in AnnouncedTexts.h.

// The French name of the named colour nearest to a colour.
QString ColorName(TColor colour);
// The colour a side is named by, agreeing with "face": blanche, bleue, verte...
QString SideColorName(TColor colour);
// A side as seen, as the turn's line says it: "avant", "du haut"...
QString SideWordOf(TSeenSide seen);

// The main window's accessible description: what it shows and how to play, mouse and keys.
QString MainWindowDescription();
// The instructions, said once per game start and again on request.
QString InstructionsText();
// The main window's accessible description, said whenever it has the focus back: short.
QString ShortDescriptionText();

// The accessible names of the main window, its start picture and its menu.
struct TMainWindowNames {
    QString Form1, Image1, PopupMenu1;
};
TMainWindowNames MainWindowNames();
// The accessible names of the start dialog and its controls: the captions without their
// padding, the picture's use.
struct TStartDialogNames {
    QString Form2, Image1, Label1, Button1, Button2, Button3, Button4;
};
TStartDialogNames StartDialogNames();
// The accessible names of the options dialog and its controls.
struct TOptionsDialogNames {
    QString Form3, PageControl2, Button1, TabSheet3, TabSheet4, Label2, TrackBar1, Label3, Label4,
        Label5, ScrollBar1;
};
TOptionsDialogNames OptionsDialogNames();
// The accessible name of the options dialog's square of a face's colour (face 1..6).
QString FaceColourSquareName(int face);

// The sticker under the keyboard's cursor: its side (named by the colour of the side's middle
// sticker), its row and column on that side, its colour, and whether it is picked.
QString StickerText(TColor side, int row, int column, TColor colour, bool picked);

// News of keyboard play, said before the sticker under the cursor; the most useful word first.
QString KeyPickedText();      // a sticker picked
QString KeyPickDroppedText(); // the pick given up
QString KeyPickHiddenText();  // the pick's side turned away
QString OtherSideText();      // the cursor went over an edge
QString EdgeText();           // no sticker that way
QString OtherSidePickText();  // a second pick on another side
QString NotInLineText();      // a second pick in neither row nor column
// A turn of the picks' row or column (by its number as said), and what the first pick shows.
QString LineTurnedText(bool row, int number, TColor shown);
// A side's turn: which side as seen and which way; shown too when a hint's move is played.
QString SideTurnedText(TSeenSide seen, bool clockwise);
QString ViewTurnedText();  // an arrow in manual rotation
QString WindowMovedText(); // an arrow in move-window mode

// The news of each action.
QString NewCubeText(int turns);              // a new cube, scrambled by so many turns
QString LoadedText(const QString& fileName); // a saved cube loaded from the file
QString SavedText(const QString& fileName);  // the cube saved in the file
QString LastTurnUndoneText();                // the last turn undone
QString NoTurnToUndoText();                  // an undo with nothing to undo
QString OptionsText(int size, int turns);    // the options as set: size bar, difficulty

// The orientation: the colours of the sides up, in front and to the right.
QString OrientationText(TColor up, TColor front, TColor right);
// A side read row by row (top row first, each from left to right): the side as seen (none: by
// nothing but its colour), its middle's colour, and its nine colours.
QString SideReadText(std::optional<TSeenSide> seen, TColor side, const std::array<TColor, 9>& rows);
// How many sides are of one colour.
QString ProgressText(int finishedSides);
