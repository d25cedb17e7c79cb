// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/StorageError.h"

#include <QString>

// The texts the game shows on screen, as the player reads them: the captions of the menu and
// the dialogs, and the message boxes. Their padding and spelling are the game's own; a carriage
// return in a message starts a new line. What a screen reader says instead of a caption is in
// SpokenTexts.h.

// The popup menu's item captions, one per item.
struct TMenuCaptions {
    QString Annuller1, deplacercub1, pivoterall1, automatique, Fichier1, pourtest1, Enregistrer1,
        Aide1, Apropos1, quiter1;
};
TMenuCaptions MenuCaptions();

// The start dialog's caption, version label and buttons.
struct TStartDialogCaptions {
    QString Form2, Label1, Button1, Button2, Button3, Button4;
};
TStartDialogCaptions StartDialogCaptions();

// The options dialog's caption, button, pages, labels and check boxes.
struct TOptionsDialogCaptions {
    QString Form3, Button1, TabSheet3, TabSheet4, Label2, Label3, CheckBox2, Label1, Label4, Label5,
        CheckBox1;
};
TOptionsDialogCaptions OptionsDialogCaptions();

// The titles of the file dialogs, and the filter they show.
QString OpenDialogTitle();
QString SaveDialogTitle();
QString CubeFileFilter();

// The help box's caption and text.
QString HelpCaption();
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
