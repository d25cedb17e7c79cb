// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/SpeechMessages.h"

#include "ui/Messages.h"

// Builds the French sentences a screen reader is given; the functions only return text and keep no
// state. The sentences that name a side take its colour from SideColorName, which looks up
// ColorName's word in a table and returns the feminine form that agrees with "face". A word
// missing from the table comes back unchanged.
QString SideColorName(TColor colour) {
    struct Feminine {
        const char* name;
        const char* feminine;
    };
    static constexpr Feminine forms[] = {{"vert", "verte"},    {"bleu", "bleue"},
                                         {"blanc", "blanche"}, {"noir", "noire"},
                                         {"gris", "grise"},    {"violet", "violette"}};
    const QString name = ColorName(colour);
    for (const Feminine& f : forms)
        if (name == QLatin1String(f.name))
            return QString::fromUtf8(f.feminine);
    return name; // rouge, jaune, cyan, magenta, orange, marron, rose: the same
}

// 'F' has no case of its own: it reaches the default, as does any letter not listed, and gives
// "avant".
QString SideWordOf(char letter) {
    switch (letter) {
    case 'B':
        return QString::fromUtf8("arrière");
    case 'U':
        return QString::fromUtf8("du haut");
    case 'D':
        return QString::fromUtf8("du bas");
    case 'L':
        return QString::fromUtf8("de gauche");
    case 'R':
        return QString::fromUtf8("de droite");
    default:
        return QString::fromUtf8("avant");
    }
}

// The added text starts with a space because it follows straight on the last sentence of the
// window's description.
QString InstructionsText() {
    return MainWindowDescription() +
           QString::fromUtf8(" Où en suis-je : I redit ces consignes, O dit l'orientation, C "
                             "lit la face du curseur, Ctrl et une lettre lit la face qu'elle "
                             "nomme, P dit combien de faces sont d'une seule couleur.");
}

QString ShortDescriptionText() {
    return QString::fromUtf8("Cube à tourner : flèches, Espace ou Entrée, Échap ; lettres des "
                             "faces, Maj à l'envers ; Retour arrière reprend un coup, "
                             "Maj+Retour arrière le rejoue, T dit les coups ; I : les consignes.");
}

QString NewCubeText(int turns) {
    return QString::fromUtf8("Nouveau cube, mélangé en %1 tours.").arg(turns);
}

QString LoadedText(const QString& fileName) {
    return QString::fromUtf8("Cube chargé : %1.").arg(fileName);
}

QString SavedText(const QString& fileName) {
    return QString::fromUtf8("Cube enregistré : %1.").arg(fileName);
}

QString LastTurnUndoneText() {
    return QString::fromUtf8("Annulé, le dernier tour est défait.");
}

QString NoTurnToUndoText() {
    return QString::fromUtf8("Rien à annuler.");
}

QString OptionsText(int size, int turns) {
    return QString::fromUtf8("Configuration : taille %1, difficulté %2 tours.")
        .arg(size)
        .arg(turns);
}

// The three names are filled in by one call to arg, so they must stay in the order up, front,
// right to match %1, %2 and %3.
QString OrientationText(TColor up, TColor front, TColor right) {
    return QString::fromUtf8("Face du haut %1, face avant %2, face de droite %3.")
        .arg(SideColorName(up), SideColorName(front), SideColorName(right));
}

// The side's own colour is said in the feminine, to agree with "face", but the nine stickers use
// the plain ColorName. The index is row * 3 + column, so the last sticker of the middle row is
// rows[5]. A semicolon goes before the second and third rows, which lets the listener hear where a
// row ends.
QString SideReadText(char letter, TColor side, const std::array<TColor, 9>& rows) {
    QString text =
        letter ? QString::fromUtf8("Face %1, %2 :").arg(SideWordOf(letter), SideColorName(side))
               : QString::fromUtf8("Face %1 :").arg(SideColorName(side));
    for (int row = 0; row < 3; ++row) {
        if (row > 0)
            text += QString::fromUtf8(" ;");
        for (int column = 0; column < 3; ++column)
            text += QChar(' ') + ColorName(rows[row * 3 + column]);
    }
    return text + QChar('.');
}

QString ProgressText(int finishedSides) {
    // Six finished sides is the solved cube and gets its own sentence; the other counts share the
    // one below.
    if (finishedSides == 6)
        return QString::fromUtf8("Résolu : les 6 faces sont d'une seule couleur.");
    // French keeps the singular for 0 and 1, so the "s" is added from 2 on: "0 face sur 6", "1
    // face sur 6", "2 faces sur 6".
    return QString::fromUtf8("%1 face%2 sur 6 d'une seule couleur.")
        .arg(finishedSides)
        .arg(finishedSides > 1 ? "s" : "");
}
