// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/texts/SpokenTexts.h"

#include <QCoreApplication>

QString ColorName(TColor colour) {
    struct Named {
        TColor colour; // $00BBGGRR
        const char* name;
    };
    static constexpr Named names[] = {
        {0x0000FF, "rouge"}, {0x00FF00, "vert"},    {0xFF0000, "bleu"},   {0x00FFFF, "jaune"},
        {0xFFFF00, "cyan"},  {0xFF00FF, "magenta"}, {0xFFFFFF, "blanc"},  {0x000000, "noir"},
        {0x808080, "gris"},  {0x0080FF, "orange"},  {0x800080, "violet"}, {0x004080, "marron"},
        {0xCBC0FF, "rose"}};
    auto distance = [](TColor a, TColor b) {
        long d = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const long e = long((a >> shift) & 0xFF) - long((b >> shift) & 0xFF);
            d += e * e;
        }
        return d;
    };
    const Named* best = &names[0];
    for (const Named& n : names)
        if (distance(colour, n.colour) < distance(colour, best->colour))
            best = &n;
    return QString::fromUtf8(best->name);
}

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

QString MainWindowDescription() {
    return QString::fromUtf8(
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

TMainWindowNames MainWindowNames() {
    TMainWindowNames n;
    n.Form1 = QCoreApplication::translate("Form1", "VOLTRIX");
    n.Image1 = QCoreApplication::translate("Form1", "Image de départ");
    n.PopupMenu1 = QCoreApplication::translate("Form1", "Commandes de VOLTRIX");
    return n;
}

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

QString StickerText(TColor side, int row, int column, TColor colour, bool picked) {
    QString text = QString::fromUtf8("Face %1, rangée %2, colonne %3 : %4")
                       .arg(SideColorName(side))
                       .arg(row)
                       .arg(column)
                       .arg(ColorName(colour));
    if (picked)
        text += QString::fromUtf8(", choisie");
    return text;
}

QString KeyPickedText() {
    return QString::fromUtf8("Choisie.");
}

QString KeyPickDroppedText() {
    return QString::fromUtf8("Choix annulé.");
}

QString KeyPickHiddenText() {
    return QString::fromUtf8("Choix annulé, sa face est cachée.");
}

QString OtherSideText() {
    return QString::fromUtf8("Autre face.");
}

QString EdgeText() {
    return QString::fromUtf8("Bord.");
}

QString OtherSidePickText() {
    return QString::fromUtf8("Refusé, pas la même face.");
}

QString NotInLineText() {
    return QString::fromUtf8("Refusé, ni même rangée ni même colonne.");
}

QString LineTurnedText(bool row, int number, TColor shown) {
    return QString::fromUtf8("Tourné, %1 %2 ; la première choisie montre %3.")
        .arg(row ? QString::fromUtf8("rangée") : QString::fromUtf8("colonne"))
        .arg(number)
        .arg(ColorName(shown));
}

QString SideTurnedText(char letter, bool clockwise) {
    return QString::fromUtf8("Tourné, face %1, %2.")
        .arg(SideWordOf(letter))
        .arg(clockwise ? QString::fromUtf8("sens horaire") : QString::fromUtf8("sens inverse"));
}

QString ViewTurnedText() {
    return QString::fromUtf8("Vue tournée.");
}

QString WindowMovedText() {
    return QString::fromUtf8("Fenêtre déplacée.");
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

QString OrientationText(TColor up, TColor front, TColor right) {
    return QString::fromUtf8("Face du haut %1, face avant %2, face de droite %3.")
        .arg(SideColorName(up), SideColorName(front), SideColorName(right));
}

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
    if (finishedSides == 6)
        return QString::fromUtf8("Résolu : les 6 faces sont d'une seule couleur.");
    return QString::fromUtf8("%1 face%2 sur 6 d'une seule couleur.")
        .arg(finishedSides)
        .arg(finishedSides > 1 ? "s" : "");
}
