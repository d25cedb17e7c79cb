// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/texts/ShownTexts.h"

#include <QCoreApplication>

namespace {

// Builds the French texts shown on screen, looking them up through QCoreApplication::translate,
// which gives back the source text when no installed translator has an entry for it. Nothing is
// cached: a translator has to be installed before a text is asked for, and a text already handed
// out does not follow a later change of language. Storage errors take the longest path:
// StorageErrorText chooses by fault, hands the number to a helper, and for records and pictures
// translates the key which that helper returns. Message lines are broken by carriage returns,
// written as \r in the literals or added with this constant.
const QChar CR(13);

// Characters from position (counted from 1), at most count of them.
QString Piece(const QString& text, int position, int count) {
    // mid counts from 0, hence the minus 1. It shortens a piece that runs past the end and gives
    // an empty string when the start lies beyond it, so short titles need no test by the caller.
    return text.mid(position - 1, count);
}

} // namespace

// The adjacent literals join into one source text, which is also the key of its translation.
// Changing any character, doubled spaces included, leaves an existing translation unmatched, and
// the French source is shown until the translation files are updated.
QString HelpText() {
    return QCoreApplication::translate(
        "Messages", "Pour jouer au Voltrix :\r\r"
                    "cliquez sur une partie du ce cube  et faite la glisser   pour la  tourner . \r"
                    "Pour gagner, vous devez rendez chaque face avec une seule couleur .");
}

QString AboutText(const QString& title) {
    const QString product = QCoreApplication::translate("Messages", "VOLTRIX\r\rVER 1.000\r");
    const QString makers = QCoreApplication::translate(
        "Messages", "Retrouvez d'autres Jeux sur :\r"
                    "la logithèque de votre distribution Linux\r"
                    "le gestionnaire de logiciels de votre bureau\r"
                    "les paquets de jeux de Debian et de ses dérivées\r"
                    "Sur votre téléphone, suivez les nouveautés de votre distribution :\r"
                    " sa logithèque mobile ");
    // The product text already ends with a carriage return, so the title starts on its own line.
    // With a title of 30 characters the three pieces are 1-23, 22-30 and empty; the carriage
    // returns between them stay, so the number of lines does not depend on the title. The last two
    // leave a blank line before the makers.
    return product + Piece(title, 1, 23) + CR + Piece(title, 22, 23) + CR + Piece(title, 44, 44) +
           CR + CR + makers;
}

// The level is found by letting each higher threshold overwrite the one before, so the tests must
// stay in rising order. A difficulty of 36 passes 10, 20 and 35 but not 50, and ends as
// "difficile".
QString CongratulationText(int difficulty, const QString& title) {
    // Holds for every difficulty up to and including 10, since the comparisons below are strict:
    // 10 is still this level, 11 is the next.
    QString level = QCoreApplication::translate("Messages", " *  Trop  Facile  *");
    if (difficulty > 10)
        level = QCoreApplication::translate("Messages", " * facile * ");
    if (difficulty > 20)
        level = QCoreApplication::translate("Messages", " * intermédiaire  * ");
    if (difficulty > 35)
        level = QCoreApplication::translate("Messages", " *  difficile * ");
    if (difficulty > 50)
        level = QCoreApplication::translate("Messages", " * Trop difficile * ");
    // The heading ends in "niveau :" without a space; the level texts bring their own leading one.
    // The three carriage returns put two blank lines between the level and the title.
    return QCoreApplication::translate("Messages",
                                       "*   Bravo! vous avez gagnier  *  \r\r - niveau :") +
           level + CR + CR + CR + title;
}

namespace {

// Shows the bare number, both for input/output errors that have no name in IoErrorText and for
// system errors.
QString OtherIoErrorText(int number) {
    return QCoreApplication::translate("Messages", "Erreur E/S %1").arg(number);
}

// Numbers with a case get a sentence of their own; any other number falls out of the switch to the
// numbered text, so no input/output error is left without words.
QString IoErrorText(int number) {
    switch (number) {
    case IoError::FileNotFound:
        return QCoreApplication::translate("Messages", "Fichier introuvable");
    case IoError::PathNotFound:
        return QCoreApplication::translate("Messages", "Nom de fichier incorrect");
    case IoError::AccessDenied:
        return QCoreApplication::translate("Messages", "Accès au fichier refusé");
    case IoError::ReadBeyondEnd:
        return QCoreApplication::translate("Messages", "Lecture au-delà de la fin de fichier");
    case IoError::DiskFull:
        return QCoreApplication::translate("Messages", "Disque plein");
    }
    return OtherIoErrorText(number);
}

// Returns the untranslated key, a string literal that stays valid for the whole run.
// QT_TRANSLATE_NOOP only marks the text for extraction; the caller must translate it with the same
// "Messages" context, or the lookup finds nothing.
const char* RecordProblemText(int problem) {
    switch (problem) {
    case RecordProblem::Corner:
        return QT_TRANSLATE_NOOP("Messages", "un coin de cube n'est pas un nombre utilisable");
    case RecordProblem::Angle:
        return QT_TRANSLATE_NOOP("Messages", "un angle de vue n'est pas un nombre utilisable");
    case RecordProblem::FaceNumber:
        return QT_TRANSLATE_NOOP("Messages", "un numéro de face est hors de 1 à 6");
    case RecordProblem::FaceKind:
        return QT_TRANSLATE_NOOP("Messages", "une face n'est ni intérieure ni extérieure");
    case RecordProblem::StickerNumber:
        return QT_TRANSLATE_NOOP("Messages", "un numéro de vignette dépasse 54");
    case RecordProblem::ColourCount:
        return QT_TRANSLATE_NOOP("Messages", "une couleur n'est pas sur exactement neuf vignettes");
    case RecordProblem::StickerTwice:
        return QT_TRANSLATE_NOOP("Messages", "un numéro de vignette manque ou se répète");
    }
    // Reached for a number without a case, so the sentence built around the reason is never left
    // with a gap.
    return QT_TRANSLATE_NOOP("Messages", "son contenu est incohérent");
}

// Works as RecordProblemText does: it returns a marked key from the "Messages" context, which
// StorageErrorText translates.
const char* PictureProblemText(int problem) {
    switch (problem) {
    case PictureProblem::Missing:
        return QT_TRANSLATE_NOOP("Messages", "l'image de départ est absente ou tronquée");
    case PictureProblem::NotBitmap:
        return QT_TRANSLATE_NOOP(
            "Messages", "l'image de départ n'est pas une image BMP de 128 × 153 pixels en 24 bits");
    case PictureProblem::NoTitle:
        return QT_TRANSLATE_NOOP("Messages",
                                 "le titre caché dans l'image de départ est introuvable");
    case PictureProblem::Checksum:
        return QT_TRANSLATE_NOOP(
            "Messages",
            "la somme de contrôle de l'image de départ ne correspond pas : l'image ou son "
            "titre a été modifié");
    case PictureProblem::TitleText:
        return QT_TRANSLATE_NOOP(
            "Messages", "le titre caché dans l'image de départ n'est pas un texte UTF-8 valide");
    case PictureProblem::Undecodable:
        return QT_TRANSLATE_NOOP("Messages", "l'image de départ ne peut pas être décodée");
    }
    return QT_TRANSLATE_NOOP("Messages", "l'image de départ est inutilisable");
}

} // namespace

// The meaning of error.Number depends on error.Fault: an input/output error, a system error, a
// record problem or a picture problem. It must therefore be read only in the case of its own
// fault.
QString StorageErrorText(const TStorageError& error) {
    switch (error.Fault) {
    case TStorageFault::None:
        return {};
    case TStorageFault::Io:
        return IoErrorText(error.Number);
    case TStorageFault::System:
        // Goes straight to the numbered text: a system error number that happens to equal an
        // IoError value must not be given that error's name.
        return OtherIoErrorText(error.Number);
    case TStorageFault::NotRestored:
        return QCoreApplication::translate(
            "Messages", "L'enregistrement a échoué et l'ancien cube n'a pas pu être "
                        "remis dans le fichier : ce fichier donnera l'ancien cube, ou le "
                        "nouveau s'il a pu être écrit en entier.");
    case TStorageFault::BadRecord:
        // Two lookups: the reason is translated first, then put into the translated sentence. The
        // reasons have no capital or full stop because they stand after the colon, as in "...
        // valide : un numéro de vignette dépasse 54."
        return QCoreApplication::translate("Messages",
                                           "Ce fichier n'est pas un cube VOLTRIX valide : %1.")
            .arg(QCoreApplication::translate("Messages", RecordProblemText(error.Number)));
    case TStorageFault::BadPicture:
        return QCoreApplication::translate("Messages", PictureProblemText(error.Number));
    }
    // A fault without a case gives the same empty text as None, so a new fault needs its own case
    // above to be reported.
    return {};
}

QString OpenDialogTitle() {
    return QCoreApplication::translate("Messages", "Charger un cube");
}

QString SaveDialogTitle() {
    return QCoreApplication::translate("Messages", "Enregistrer le cube");
}

QString CubeFileFilter() {
    // A translation may change the name but has to keep the pattern in parentheses, from which
    // Qt's file dialogs take the files to list.
    return QCoreApplication::translate("Form1", "VOLTRIX (*.vx3)");
}

QString HelpCaption() {
    return QCoreApplication::translate("Form1", "Aide");
}

// The context is "PopupMenu1", so "Aide" here and the "Aide" of HelpCaption are separate entries
// and can be translated differently. The trailing spaces belong to the keys.
TMenuCaptions MenuCaptions() {
    TMenuCaptions c;
    c.Annuller1 = QCoreApplication::translate("PopupMenu1", "Annuller ");
    c.deplacercub1 = QCoreApplication::translate("PopupMenu1", "Déplacer ");
    c.pivoterall1 = QCoreApplication::translate("PopupMenu1", "Pivotement manuel");
    c.automatique = QCoreApplication::translate("PopupMenu1", "Pivotement  automatique ");
    c.Fichier1 = QCoreApplication::translate("PopupMenu1", "Fichier ");
    c.pourtest1 = QCoreApplication::translate("PopupMenu1", "Configuration");
    c.Enregistrer1 = QCoreApplication::translate("PopupMenu1", "Enregistrer");
    c.Aide1 = QCoreApplication::translate("PopupMenu1", "Aide");
    c.Apropos1 = QCoreApplication::translate("PopupMenu1", "A propos ");
    c.quiter1 = QCoreApplication::translate("PopupMenu1", "quiter");
    return c;
}

// Shares the "Form2" context with StartDialogNames. A source text identical in both, such as
// "Configuration", has one translation for the caption and the spoken name; "Quiter" and "Quitter"
// are two entries.
TStartDialogCaptions StartDialogCaptions() {
    TStartDialogCaptions c;
    c.Form2 = QCoreApplication::translate("Form2", "VOLTRIX");
    c.Label1 = QCoreApplication::translate("Form2", "*  VOLTRIX * VER 1.000");
    c.Button1 = QCoreApplication::translate("Form2", "Nouveau CUBE  ");
    c.Button2 = QCoreApplication::translate("Form2", "Charger un cube   ");
    c.Button3 = QCoreApplication::translate("Form2", "Configuration");
    c.Button4 = QCoreApplication::translate("Form2", "Quiter");
    return c;
}

// Each field has to be set here, as one left out stays an empty QString. "Apparence" and
// "Difficulté" share their translations with OptionsDialogNames, which uses the same context and
// source texts.
TOptionsDialogCaptions OptionsDialogCaptions() {
    TOptionsDialogCaptions c;
    c.Form3 = QCoreApplication::translate("Form3", "Option");
    c.Button1 = QCoreApplication::translate("Form3", "VALIDER");
    c.TabSheet3 = QCoreApplication::translate("Form3", "Apparence");
    c.TabSheet4 = QCoreApplication::translate("Form3", "Difficulté");
    c.Label2 = QCoreApplication::translate("Form3", "--        Taille               +");
    c.Label3 = QCoreApplication::translate("Form3", "Couleure");
    c.CheckBox2 = QCoreApplication::translate("Form3", "Activez l'animation");
    c.Label1 = QCoreApplication::translate("Form3", "le niveau de difficulté");
    c.Label4 = QCoreApplication::translate("Form3", "-");
    c.Label5 = QCoreApplication::translate("Form3", "+");
    c.CheckBox1 = QCoreApplication::translate("Form3", "Chronométrer la partie");
    return c;
}
