// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/HintMessages.h"

#include "ui/Messages.h"

namespace {

// Returns the side with its noun, ready to stand between commas. 'R' has no case of its own: it
// shares the default with every letter not listed.
const char* SideWord(char letter) {
    switch (letter) {
    case 'F':
        return "face avant";
    case 'B':
        return "face arrière";
    case 'U':
        return "face du haut";
    case 'D':
        return "face du bas";
    case 'L':
        return "face gauche";
    default:
        return "face droite";
    }
}

} // namespace

// Each arg call fills the lowest marker left, so the calls must keep the order of the sentence.
// 'R' counter-clockwise with a blue centre gives "Maj+R, face droite, centre bleu, sens inverse".
QString HintText(char letter, bool clockwise, TColor centre) {
    return QString::fromUtf8("%1%2, %3, centre %4, %5")
        .arg(clockwise ? QString() : QString::fromUtf8("Maj+"))
        .arg(QChar::fromLatin1(letter))
        .arg(QString::fromUtf8(SideWord(letter)))
        .arg(ColorName(centre))
        .arg(QString::fromUtf8(clockwise ? "sens horaire" : "sens inverse"));
}

QString SolvedHintText() {
    return QString::fromUtf8("Le cube est déjà résolu.");
}

QString HintWaitText() {
    return QString::fromUtf8("Un instant, la solution se prépare.");
}

QString PlayStartText(int turns) {
    return QString::fromUtf8("Solution en %1 quarts de tour.").arg(turns);
}

QString PlayStoppedText() {
    return QString::fromUtf8("Solution arrêtée.");
}

// The empty entry at index 0 lets a fault number from 1 to 6 index its reason directly.
QString UnsolvableText(int fault) {
    static const char* const reasons[] = {
        "",
        "deux centres ont la même couleur",
        "une couleur n'y est pas neuf fois",
        "un coin ou une arête porte des couleurs qu'aucune pièce n'a",
        "un coin est tourné sur lui-même",
        "une arête est retournée",
        "deux pièces sont échangées"};
    // A number outside 1 to 6 falls back to the first reason, which keeps the index inside the
    // table: 0 and 7 both become 1.
    const int i = fault >= 1 && fault <= 6 ? fault : 1;
    return QString::fromUtf8("Ce cube ne peut pas être résolu : %1.")
        .arg(QString::fromUtf8(reasons[i]));
}

std::string SolveLine(char letter, bool clockwise) {
    return clockwise ? std::string(1, letter) : std::string(1, letter) + "'";
}
