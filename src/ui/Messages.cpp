// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Messages.h"

#include "ui/SpeechMessages.h"

namespace {

// Carriage return, the line break in the help, about and congratulation texts below; two in a row
// leave an empty line.
const QChar CR(13);

// Characters from position (counted from 1), at most count of them.
QString Piece(const QString& text, int position, int count) {
    // QString counts from 0, hence the minus one. A position past the end gives an empty string,
    // and a count that is too long stops at the end, so callers need not check the length of the
    // text.
    return text.mid(position - 1, count);
}

} // namespace

QString HelpText() {
    return QString::fromUtf8("Pour jouer au Voltrix :") + CR + CR +
           QString::fromUtf8("cliquez sur une partie du ce cube  et faite la glisser   pour la  "
                             "tourner . ") +
           CR +
           QString::fromUtf8("Pour gagner, vous devez rendez chaque face avec une seule couleur .");
}

// The title is laid out on three lines cut at fixed positions, whatever its words. A title of 20
// characters fills the first line and leaves the other two empty, while their line breaks remain.
QString AboutText(const QString& title) {
    const QString product =
        QString::fromUtf8("VOLTRIX") + CR + CR + QString::fromUtf8("VER 1.000") + CR;
    return product + Piece(title, 1, 23) + CR + Piece(title, 22, 23) + CR + Piece(title, 44, 44) +
           CR + CR + QString::fromUtf8("Retrouvez d'autres Jeux sur :") + CR +
           QString::fromUtf8("la logithèque de votre distribution Linux") + CR +
           QString::fromUtf8("le gestionnaire de logiciels de votre bureau") + CR +
           QString::fromUtf8("les paquets de jeux de Debian et de ses dérivées") + CR +
           QString::fromUtf8("Sur votre téléphone, suivez les nouveautés de votre distribution :") +
           CR + QString::fromUtf8(" sa logithèque mobile ");
}

QString CongratulationText(int difficulty, const QString& title) {
    // The lowest level is the starting value, and each test below replaces it when the difficulty
    // is above its bound. The bounds must stay in rising order, as the last one passed wins: 40
    // passes 10, 20 and 35 and ends as "difficile". They are strict, so 10 is still "Trop  Facile"
    // and 11 is "facile".
    QString level = QString::fromUtf8(" *  Trop  Facile  *");
    if (difficulty > 10)
        level = QString::fromUtf8(" * facile * ");
    if (difficulty > 20)
        level = QString::fromUtf8(" * intermédiaire  * ");
    if (difficulty > 35)
        level = QString::fromUtf8(" *  difficile * ");
    if (difficulty > 50)
        level = QString::fromUtf8(" * Trop difficile * ");
    return QString::fromUtf8("*   Bravo! vous avez gagnier  *  ") + CR + CR +
           QString::fromUtf8(" - niveau :") + level + CR + CR + CR + title;
}

QString MainWindowDescription() {
    // The pieces are joined by the compiler with nothing between them, so each one that breaks
    // between two words must keep its trailing space.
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

// Names a colour by the closest entry of a fixed table, so any value gets a name, even one that
// matches no entry exactly.
QString ColorName(TColor colour) {
    struct Named {
        TColor colour; // $00BBGGRR
        const char* name;
    };
    // The order matters only for ties: the search keeps the earlier of two entries at the same
    // distance.
    static constexpr Named names[] = {
        {0x0000FF, "rouge"}, {0x00FF00, "vert"},    {0xFF0000, "bleu"},   {0x00FFFF, "jaune"},
        {0xFFFF00, "cyan"},  {0xFF00FF, "magenta"}, {0xFFFFFF, "blanc"},  {0x000000, "noir"},
        {0x808080, "gris"},  {0x0080FF, "orange"},  {0x800080, "violet"}, {0x004080, "marron"},
        {0xCBC0FF, "rose"}};
    // Sum of the squared differences of red, green and blue, the bytes at shifts 0, 8 and 16; bits
    // above these are ignored. The largest sum is 3 × 255 × 255 = 195075, which fits a long. No
    // square root is needed, because only the order of the distances counts.
    auto distance = [](TColor a, TColor b) {
        long d = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const long e = long((a >> shift) & 0xFF) - long((b >> shift) & 0xFF);
            d += e * e;
        }
        return d;
    };
    const Named* best = &names[0];
    // For 0x0000C0, red 192 alone, "rouge" is at 63 × 63 = 3969 and "marron" at 64 × 64 + 64 × 64
    // = 8192, so "rouge" is kept.
    for (const Named& n : names)
        if (distance(colour, n.colour) < distance(colour, best->colour))
            best = &n;
    return QString::fromUtf8(best->name);
}

// The side and the sticker are two separate colours: the first names the face through
// SideColorName, the second is what the sticker shows, through ColorName. Row and column are
// written as given, so the caller passes them in the numbering the player is to hear.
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

// Row chooses between the two words only; number is written unchanged for either. With row true,
// number 2 and red shown, the text is "Tourné, rangée 2 ; la première choisie montre rouge."
QString LineTurnedText(bool row, int number, TColor shown) {
    return QString::fromUtf8("Tourné, %1 %2 ; la première choisie montre %3.")
        .arg(row ? QString::fromUtf8("rangée") : QString::fromUtf8("colonne"))
        .arg(number)
        .arg(ColorName(shown));
}

QString SideTurnedText(char letter, bool clockwise) {
    // 'F' and any letter not listed keep this value. SideWord in HintMessages.cpp falls back to
    // the right side instead, so the two switches are not interchangeable.
    const char* side = "avant";
    switch (letter) {
    case 'B':
        side = "arrière";
        break;
    case 'U':
        side = "du haut";
        break;
    case 'D':
        side = "du bas";
        break;
    case 'L':
        side = "de gauche";
        break;
    case 'R':
        side = "de droite";
        break;
    default:
        break;
    }
    // The word follows "face" directly, which is why some of the words carry their own "du" or
    // "de".
    return QString::fromUtf8("Tourné, face %1, %2.")
        .arg(QString::fromUtf8(side))
        .arg(clockwise ? QString::fromUtf8("sens horaire") : QString::fromUtf8("sens inverse"));
}

QString ViewTurnedText() {
    return QString::fromUtf8("Vue tournée.");
}

QString WindowMovedText() {
    return QString::fromUtf8("Fenêtre déplacée.");
}

namespace {

// The bare form with the number, shared by the I/O errors that have no sentence of their own and
// by the system errors of StorageErrorText.
QString OtherIoErrorText(int number) {
    return QString::fromUtf8("Erreur E/S %1").arg(number);
}

// A number without a case leaves the switch and is shown as a number, so an unexpected error still
// tells the user something.
QString IoErrorText(int number) {
    switch (number) {
    case IoError::FileNotFound:
        return QString::fromUtf8("Fichier introuvable");
    case IoError::PathNotFound:
        return QString::fromUtf8("Nom de fichier incorrect");
    case IoError::AccessDenied:
        return QString::fromUtf8("Accès au fichier refusé");
    case IoError::ReadBeyondEnd:
        return QString::fromUtf8("Lecture au-delà de la fin de fichier");
    case IoError::DiskFull:
        return QString::fromUtf8("Disque plein");
    }
    return OtherIoErrorText(number);
}

// These are parts of a sentence, in lower case and without a full stop, because StorageErrorText
// puts them after a colon and adds the stop itself.
const char* RecordProblemText(int problem) {
    switch (problem) {
    case RecordProblem::Corner:
        return "un coin de cube n'est pas un nombre utilisable";
    case RecordProblem::Angle:
        return "un angle de vue n'est pas un nombre utilisable";
    case RecordProblem::FaceNumber:
        return "un numéro de face est hors de 1 à 6";
    case RecordProblem::FaceKind:
        return "une face n'est ni intérieure ni extérieure";
    case RecordProblem::StickerNumber:
        return "un numéro de vignette dépasse 54";
    case RecordProblem::ColourCount:
        return "une couleur n'est pas sur exactement neuf vignettes";
    case RecordProblem::StickerTwice:
        return "un numéro de vignette manque ou se répète";
    }
    // Reached for a number that matches no case, so the sentence around it is still complete.
    return "son contenu est incohérent";
}

// Unlike the record problems, these are returned by StorageErrorText as the whole message, with
// nothing added before or after.
const char* PictureProblemText(int problem) {
    switch (problem) {
    case PictureProblem::Missing:
        return "l'image de départ est absente ou tronquée";
    case PictureProblem::NotBitmap:
        return "l'image de départ n'est pas une image BMP de 128 × 153 pixels en 24 bits";
    case PictureProblem::NoTitle:
        return "le titre caché dans l'image de départ est introuvable";
    case PictureProblem::Checksum:
        return "la somme de contrôle de l'image de départ ne correspond pas : l'image ou son "
               "titre a été modifié";
    case PictureProblem::TitleText:
        return "le titre caché dans l'image de départ n'est pas un texte UTF-8 valide";
    case PictureProblem::Undecodable:
        return "l'image de départ ne peut pas être décodée";
    }
    return "l'image de départ est inutilisable";
}

} // namespace

// What Number means depends on Fault: an I/O error, a system error, a RecordProblem or a
// PictureProblem. Fault must therefore be looked at first, and None and NotRestored do not use the
// number at all.
QString StorageErrorText(const TStorageError& error) {
    switch (error.Fault) {
    case TStorageFault::None:
        return {};
    case TStorageFault::Io:
        return IoErrorText(error.Number);
    case TStorageFault::System:
        // A system number skips IoErrorText on purpose of meaning: the two numberings are
        // separate, and an equal value there would bring up the wrong sentence.
        return OtherIoErrorText(error.Number);
    case TStorageFault::NotRestored:
        return QString::fromUtf8("L'enregistrement a échoué et l'ancien cube n'a pas pu être "
                                 "remis dans le fichier : ce fichier donnera l'ancien cube, ou le "
                                 "nouveau s'il a pu être écrit en entier.");
    case TStorageFault::BadRecord:
        return QString::fromUtf8("Ce fichier n'est pas un cube VOLTRIX valide : %1.")
            .arg(QString::fromUtf8(RecordProblemText(error.Number)));
    case TStorageFault::BadPicture:
        return QString::fromUtf8(PictureProblemText(error.Number));
    }
    // The switch has no default, so a fault without a case ends here with an empty text, the same
    // answer as for None.
    return {};
}

// The text ends with its own line break, as does the version, while the refusal lines below have
// none and leave it to whoever prints them. An option added to ParseCommandLine has to be
// described here by hand.
std::string CommandLineHelpText() {
    return "Utilisation : voltrix [FICHIER.vx3]\n"
           "Un cube 3×3×3 à tourner, qui flotte sur le bureau.\n"
           "Avec un fichier, la partie enregistrée qu'il contient s'ouvre au démarrage.\n"
           "\n"
           "Glissez d'une vignette à une autre de la même face, dans la même rangée ou\n"
           "la même colonne : elle tourne. Au clavier, les flèches, puis Espace ou Entrée\n"
           "sur deux vignettes ; U, D, L, R, F, B tournent les faces vues, Maj à l'envers.\n"
           "Retour arrière reprend un coup de plus, Maj+Retour arrière le rejoue ;\n"
           "T dit et montre un instant le nombre de coups et le temps de la partie.\n"
           "Sans rien changer : I redit les consignes, O dit l'orientation, C lit la face\n"
           "du curseur, Ctrl+U, D, L, R, F, B lit cette face, P dit les faces finies.\n"
           "H dit et montre le prochain coup d'une solution, Maj+H le joue, Ctrl+H joue\n"
           "toute la solution (une touche ou un clic l'arrête).\n"
           "\n"
           "  --help                 affiche cette aide et quitte\n"
           "  --version              affiche la version et quitte\n"
           "  --solve FICHIER.vx3    écrit la solution du cube enregistré, un coup par ligne\n"
           "                         (la lettre de la face vue, ' pour le sens inverse), et\n"
           "                         quitte sans ouvrir de fenêtre\n";
}

std::string CommandLineVersionText() {
    // VOLTRIX_VERSION must be a macro that expands to a string literal, since it is joined to its
    // neighbours at compile time.
    return "VOLTRIX " VOLTRIX_VERSION "\n";
}

std::string UnknownOptionText(const std::string& option) {
    return "voltrix : option inconnue : " + option + " (voltrix --help donne les options)";
}

// The plural is fixed: ParseCommandLine asks for this line only with two files or more.
std::string TooManyFilesText(std::size_t files) {
    return "voltrix : un seul fichier à la fois (" + std::to_string(files) + " donnés)";
}

// Used when --solve is the last argument, with nothing after it to take as the file.
std::string SolveWithoutFileText() {
    return "voltrix : --solve demande un fichier (voltrix --solve FICHIER.vx3)";
}

std::string NoDisplayText() {
    return "VOLTRIX : aucun affichage n'a pu être ouvert (vérifiez DISPLAY ou WAYLAND_DISPLAY).";
}

QString OpenDialogTitle() {
    return QString::fromUtf8("Charger un cube");
}

QString SaveDialogTitle() {
    return QString::fromUtf8("Enregistrer le cube");
}

// The reason is placed between a colon and a full stop, so it should come without a stop of its
// own.
std::string StartupFailedText(const std::string& reason) {
    return "VOLTRIX : démarrage impossible : " + reason + ".";
}
