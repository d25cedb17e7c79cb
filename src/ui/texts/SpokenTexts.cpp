// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/texts/SpokenTexts.h"

#include <QCoreApplication>

namespace {

// The named colours, each with its name and the form agreeing with "face" (the same but for
// vert, bleu, blanc, noir, gris and violet).
struct TNamedColour {
    // Red is in the lowest byte, the reverse of the usual RRGGBB writing: 0x0080FF is red 255,
    // green 128, blue 0, which is orange.
    TColor Colour; // $00BBGGRR
    // An untranslated key of the "Speech" context, looked up by ColorName at each call.
    const char* Name;
    // The key for the form that follows "face", looked up by SideColorName. It needs its own entry
    // even where the French word is the same as Name.
    const char* SideName;
};
// Nearest searches this table in order and starts from its first entry, so it must not be empty,
// and at equal distance the earlier entry wins.
constexpr TNamedColour NamedColours[] = {
    {0x0000FF, QT_TRANSLATE_NOOP("Speech", "rouge"), QT_TRANSLATE_NOOP("Speech", "rouge")},
    {0x00FF00, QT_TRANSLATE_NOOP("Speech", "vert"), QT_TRANSLATE_NOOP("Speech", "verte")},
    {0xFF0000, QT_TRANSLATE_NOOP("Speech", "bleu"), QT_TRANSLATE_NOOP("Speech", "bleue")},
    {0x00FFFF, QT_TRANSLATE_NOOP("Speech", "jaune"), QT_TRANSLATE_NOOP("Speech", "jaune")},
    {0xFFFF00, QT_TRANSLATE_NOOP("Speech", "cyan"), QT_TRANSLATE_NOOP("Speech", "cyan")},
    {0xFF00FF, QT_TRANSLATE_NOOP("Speech", "magenta"), QT_TRANSLATE_NOOP("Speech", "magenta")},
    {0xFFFFFF, QT_TRANSLATE_NOOP("Speech", "blanc"), QT_TRANSLATE_NOOP("Speech", "blanche")},
    {0x000000, QT_TRANSLATE_NOOP("Speech", "noir"), QT_TRANSLATE_NOOP("Speech", "noire")},
    {0x808080, QT_TRANSLATE_NOOP("Speech", "gris"), QT_TRANSLATE_NOOP("Speech", "grise")},
    {0x0080FF, QT_TRANSLATE_NOOP("Speech", "orange"), QT_TRANSLATE_NOOP("Speech", "orange")},
    {0x800080, QT_TRANSLATE_NOOP("Speech", "violet"), QT_TRANSLATE_NOOP("Speech", "violette")},
    {0x004080, QT_TRANSLATE_NOOP("Speech", "marron"), QT_TRANSLATE_NOOP("Speech", "marron")},
    {0xCBC0FF, QT_TRANSLATE_NOOP("Speech", "rose"), QT_TRANSLATE_NOOP("Speech", "rose")}};

// Finds the entry with the smallest sum of squared differences over red, green and blue. A dark
// red, 0x000080, is 16129 from rouge, 16384 from noir and 4096 from marron, so it is called
// "marron". The reference points into the constant table and stays valid.
const TNamedColour& Nearest(TColor colour) {
    auto distance = [](TColor a, TColor b) {
        long d = 0;
        // Shifts of 0, 8 and 16 take red, green and blue in turn; whatever lies above the low 24
        // bits does not count.
        for (int shift = 0; shift <= 16; shift += 8) {
            // Both bytes become long before the subtraction, so the difference can be negative.
            // The largest sum, 3 × 255², is 195075 and fits a long.
            const long e = long((a >> shift) & 0xFF) - long((b >> shift) & 0xFF);
            d += e * e;
        }
        return d;
    };
    const TNamedColour* best = &NamedColours[0];
    // The strict comparison keeps the earlier entry on a tie. An exact match has distance 0 and
    // cannot be displaced.
    for (const TNamedColour& n : NamedColours)
        if (distance(colour, n.Colour) < distance(colour, best->Colour))
            best = &n;
    return *best;
}

} // namespace

QString ColorName(TColor colour) {
    return QCoreApplication::translate("Speech", Nearest(colour).Name);
}

QString SideColorName(TColor colour) {
    return QCoreApplication::translate("Speech", Nearest(colour).SideName);
}

// The words carry their own preposition so that they fit directly after "face", as in "face du
// haut" or "face arrière". SideTurnedText and SideReadText rely on this.
QString SideWordOf(TSeenSide seen) {
    switch (seen) {
    case TSeenSide::Back:
        return QCoreApplication::translate("Speech", "arrière");
    case TSeenSide::Up:
        return QCoreApplication::translate("Speech", "du haut");
    case TSeenSide::Down:
        return QCoreApplication::translate("Speech", "du bas");
    case TSeenSide::Left:
        return QCoreApplication::translate("Speech", "de gauche");
    case TSeenSide::Right:
        return QCoreApplication::translate("Speech", "de droite");
    // Stands for the front, and also for any value without a case: a side added to TSeenSide would
    // be called "avant" until it gets its own.
    default:
        return QCoreApplication::translate("Speech", "avant");
    }
}

// The keys are spelled out in this one text, so a change to the keyboard commands has to be made
// here too, and in ShortDescriptionText where it names the same key.
QString MainWindowDescription() {
    return QCoreApplication::translate(
        "Speech",
        "Un cube 3×3×3 vu par un coin. Faites glisser la souris d'une vignette à une autre de la "
        "même face, dans la même rangée ou la même colonne, pour la faire tourner. Au clavier : "
        "les flèches portent un curseur le long des rangées et des colonnes de sa face, et "
        "au-delà d'un bord sur la face voisine ; Espace ou Entrée choisit la vignette de départ "
        "puis celle d'arrivée, Échap annule le choix ; U, D, L, R, F et B tournent les faces du "
        "haut, du bas, de gauche, de droite, avant et arrière dans le sens horaire, Maj dans "
        "l'autre sens ; en pivotement manuel les flèches tournent le cube, en déplacement elles "
        "déplacent la fenêtre (Maj : plus finement). Retour arrière reprend un coup de plus, "
        "Maj+Retour arrière le rejoue, T dit le nombre de coups et le temps. H dit le prochain "
        "coup d'une solution, Maj+H le joue, Ctrl+H joue toute la solution. Clic droit, touche "
        "Menu ou Maj+F10 : les commandes.");
}

// Extends the full description instead of repeating it, so a change there is heard here as well.
// The added part is an entry of its own and starts with a space that a translation must keep, or
// the two sentences run together.
QString InstructionsText() {
    return MainWindowDescription() +
           QCoreApplication::translate(
               "Speech", " Où en suis-je : I redit ces consignes, O dit l'orientation, C "
                         "lit la face du curseur, Ctrl et une lettre lit la face qu'elle "
                         "nomme, P dit combien de faces sont d'une seule couleur.");
}

QString ShortDescriptionText() {
    return QCoreApplication::translate(
        "Speech", "Cube à tourner : flèches, Espace ou Entrée, Échap ; lettres des "
                  "faces, Maj à l'envers ; Retour arrière reprend un coup, "
                  "Maj+Retour arrière le rejoue, T dit les coups ; I : les consignes.");
}

TMainWindowNames MainWindowNames() {
    TMainWindowNames n;
    n.Form1 = QCoreApplication::translate("Form1", "VOLTRIX");
    n.Image1 = QCoreApplication::translate("Form1", "Image de départ");
    n.PopupMenu1 = QCoreApplication::translate("Form1", "Commandes de VOLTRIX");
    return n;
}

// Uses the same "Form2" context as StartDialogCaptions, but mostly other source texts, without
// padding or asterisks; those are translated separately from the captions.
TStartDialogNames StartDialogNames() {
    TStartDialogNames n;
    n.Form2 = QCoreApplication::translate("Form2", "VOLTRIX : début de partie");
    n.Image1 = QCoreApplication::translate("Form2", "À propos de VOLTRIX");
    n.Label1 = QCoreApplication::translate("Form2", "VOLTRIX version 1.000");
    n.Button1 = QCoreApplication::translate("Form2", "Nouveau cube");
    n.Button2 = QCoreApplication::translate("Form2", "Charger un cube");
    n.Button3 = QCoreApplication::translate("Form2", "Configuration");
    n.Button4 = QCoreApplication::translate("Form2", "Quitter");
    return n;
}

// Gives words to controls whose captions say little aloud: the "-" and "+" labels become "Plus
// facile" and "Plus difficile", and the track bar and scroll bar get names.
TOptionsDialogNames OptionsDialogNames() {
    TOptionsDialogNames n;
    n.Form3 = QCoreApplication::translate("Form3", "Options de VOLTRIX");
    n.PageControl2 = QCoreApplication::translate("Form3", "Pages des options");
    n.Button1 = QCoreApplication::translate("Form3", "Valider");
    n.TabSheet3 = QCoreApplication::translate("Form3", "Apparence");
    n.TabSheet4 = QCoreApplication::translate("Form3", "Difficulté");
    n.Label2 = QCoreApplication::translate("Form3", "Taille");
    n.TrackBar1 = QCoreApplication::translate("Form3", "Taille du cube");
    n.Label3 = QCoreApplication::translate("Form3", "Couleurs");
    n.Label4 = QCoreApplication::translate("Form3", "Plus facile");
    n.Label5 = QCoreApplication::translate("Form3", "Plus difficile");
    n.ScrollBar1 = QCoreApplication::translate("Form3", "Niveau de difficulté");
    return n;
}

QString FaceColourSquareName(int face) {
    return QCoreApplication::translate("Form3", "Couleur de la face %1").arg(face);
}

// The side takes the form agreeing with "face" and the sticker the plain one: a blue sticker on
// the white side gives "Face blanche, rangée 1, colonne 2 : bleu". Each arg call fills the lowest
// marker left, so the calls must follow the order of the numbers.
QString StickerText(TColor side, int row, int column, TColor colour, bool picked) {
    QString text = QCoreApplication::translate("Speech", "Face %1, rangée %2, colonne %3 : %4")
                       .arg(SideColorName(side))
                       .arg(row)
                       .arg(column)
                       .arg(ColorName(colour));
    // Added at the end, after the place and colour, and feminine to agree with "vignette". The
    // leading comma and space are part of the entry.
    if (picked)
        text += QCoreApplication::translate("Speech", ", choisie");
    return text;
}

// Like the other short news below, a complete sentence with its full stop, so the sticker's text
// said after it starts a new one.
QString KeyPickedText() {
    return QCoreApplication::translate("Speech", "Choisie.");
}

QString KeyPickDroppedText() {
    return QCoreApplication::translate("Speech", "Choix annulé.");
}

QString KeyPickHiddenText() {
    return QCoreApplication::translate("Speech", "Choix annulé, sa face est cachée.");
}

QString OtherSideText() {
    return QCoreApplication::translate("Speech", "Autre face.");
}

QString EdgeText() {
    return QCoreApplication::translate("Speech", "Bord.");
}

QString OtherSidePickText() {
    return QCoreApplication::translate("Speech", "Refusé, pas la même face.");
}

QString NotInLineText() {
    return QCoreApplication::translate("Speech", "Refusé, ni même rangée ni même colonne.");
}

// For row 2 with a white sticker this gives "Tourné, rangée 2 ; la première choisie montre blanc."
// The word for row or column is a separate entry, filled into %1 before the number and the colour.
QString LineTurnedText(bool row, int number, TColor shown) {
    return QCoreApplication::translate("Speech", "Tourné, %1 %2 ; la première choisie montre %3.")
        .arg(row ? QCoreApplication::translate("Speech", "rangée")
                 : QCoreApplication::translate("Speech", "colonne"))
        .arg(number)
        .arg(ColorName(shown));
}

// SideWordOf supplies the side with its preposition: the top side turned counter-clockwise gives
// "Tourné, face du haut, sens inverse."
QString SideTurnedText(TSeenSide seen, bool clockwise) {
    return QCoreApplication::translate("Speech", "Tourné, face %1, %2.")
        .arg(SideWordOf(seen))
        .arg(clockwise ? QCoreApplication::translate("Speech", "sens horaire")
                       : QCoreApplication::translate("Speech", "sens inverse"));
}

QString ViewTurnedText() {
    return QCoreApplication::translate("Speech", "Vue tournée.");
}

QString WindowMovedText() {
    return QCoreApplication::translate("Speech", "Fenêtre déplacée.");
}

QString NewCubeText(int turns) {
    return QCoreApplication::translate("Speech", "Nouveau cube, mélangé en %1 tours.").arg(turns);
}

// With a single arg call the inserted name is not searched for markers again, so a file name
// containing "%1" is said as it is.
QString LoadedText(const QString& fileName) {
    return QCoreApplication::translate("Speech", "Cube chargé : %1.").arg(fileName);
}

QString SavedText(const QString& fileName) {
    return QCoreApplication::translate("Speech", "Cube enregistré : %1.").arg(fileName);
}

QString LastTurnUndoneText() {
    return QCoreApplication::translate("Speech", "Annulé, le dernier tour est défait.");
}

QString NoTurnToUndoText() {
    return QCoreApplication::translate("Speech", "Rien à annuler.");
}

QString OptionsText(int size, int turns) {
    return QCoreApplication::translate("Speech", "Configuration : taille %1, difficulté %2 tours.")
        .arg(size)
        .arg(turns);
}

// The three names go into one arg call, which fills all markers in a single pass. They use the
// form agreeing with "face", as each follows that word.
QString OrientationText(TColor up, TColor front, TColor right) {
    return QCoreApplication::translate("Speech",
                                       "Face du haut %1, face avant %2, face de droite %3.")
        .arg(SideColorName(up), SideColorName(front), SideColorName(right));
}

// Reads, for example, "Face du haut, blanche : blanc bleu rouge ; ..." with a full stop at the
// end. The side's colour comes from the caller and is not taken from the middle of rows, so the
// two have to agree.
QString SideReadText(std::optional<TSeenSide> seen, TColor side,
                     const std::array<TColor, 9>& rows) {
    // %1 is the side's word in the first form and its colour in the second, so the two sentences
    // need separate translations. The optional is read only when it holds a value.
    QString text =
        seen ? QCoreApplication::translate("Speech", "Face %1, %2 :")
                   .arg(SideWordOf(*seen), SideColorName(side))
             : QCoreApplication::translate("Speech", "Face %1 :").arg(SideColorName(side));
    for (int row = 0; row < 3; ++row) {
        // The separator goes before the second and third rows only, so the text does not end with
        // a semicolon before the full stop.
        if (row > 0)
            text += QCoreApplication::translate("Speech", " ;");
        // Row and column count from 0 here, so row * 3 + column runs from 0 to 8 over the array:
        // the middle sticker is at 4.
        for (int column = 0; column < 3; ++column)
            text += QChar(' ') + ColorName(rows[row * 3 + column]);
    }
    return text + QChar('.');
}

QString ProgressText(int finishedSides) {
    // The solved cube has its own sentence, so the counted form below is used for the other
    // numbers.
    if (finishedSides == 6)
        return QCoreApplication::translate("Speech",
                                           "Résolu : les 6 faces sont d'une seule couleur.");
    // %2 holds just the plural ending: 0 and 1 give "face", as French does, and 2 to 5 give
    // "faces".
    return QCoreApplication::translate("Speech", "%1 face%2 sur 6 d'une seule couleur.")
        .arg(finishedSides)
        .arg(finishedSides > 1 ? "s" : "");
}
