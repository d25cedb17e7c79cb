// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/texts/AnnouncedTexts.h"

#include "ui/texts/SpokenTexts.h"

#include <QCoreApplication>

namespace {

// Builds the French sentences for hints, the playing of a solution, steps through the history and
// results. The functions keep no state: each makes its text from its arguments and looks up the
// translation, in the context "Announce", when called. Words chosen from a switch or a table are
// only marked by QT_TRANSLATE_NOOP and are translated where they are put into a sentence. The
// tally and the won game's line share CountText and DurationText, so both word a count and a time
// alike.
const char* SideWord(TSeenSide seen) {
    switch (seen) {
    case TSeenSide::Front:
        return QT_TRANSLATE_NOOP("Announce", "face avant");
    case TSeenSide::Back:
        return QT_TRANSLATE_NOOP("Announce", "face arrière");
    case TSeenSide::Up:
        return QT_TRANSLATE_NOOP("Announce", "face du haut");
    case TSeenSide::Down:
        return QT_TRANSLATE_NOOP("Announce", "face du bas");
    case TSeenSide::Left:
        return QT_TRANSLATE_NOOP("Announce", "face gauche");
    default:
        return QT_TRANSLATE_NOOP("Announce", "face droite");
    }
}

} // namespace

QString HintText(TSeenSide seen, bool clockwise, TColor centre) {
    // Each arg fills the lowest-numbered marker left, so the calls must keep this order. A
    // clockwise turn still passes an empty string for %1; without it the letter would land there.
    // Counter-clockwise on the right side begins "Maj+R, face droite".
    return QCoreApplication::translate("Announce", "%1%2, %3, centre %4, %5")
        .arg(clockwise ? QString() : QCoreApplication::translate("Announce", "Maj+"))
        .arg(QChar::fromLatin1(LetterOf(seen)))
        .arg(QCoreApplication::translate("Announce", SideWord(seen)))
        .arg(ColorName(centre))
        .arg(clockwise ? QCoreApplication::translate("Announce", "sens horaire")
                       : QCoreApplication::translate("Announce", "sens inverse"));
}

QString SolvedHintText() {
    return QCoreApplication::translate("Announce", "Le cube est déjà résolu.");
}

QString HintWaitText() {
    return QCoreApplication::translate("Announce", "Un instant, la solution se prépare.");
}

QString PlayStartText(int turns) {
    return QCoreApplication::translate("Announce", "Solution en %1 quarts de tour.").arg(turns);
}

QString PlayStoppedText() {
    return QCoreApplication::translate("Announce", "Solution arrêtée.");
}

// The fault is the index into the table, so the order of the reasons must stay that of the
// solver's numbers: 5 gives "une arête est retournée". The empty entry 0 only makes the numbers
// start at 1.
QString UnsolvableText(int fault) {
    static const char* const reasons[] = {
        "",
        QT_TRANSLATE_NOOP("Announce", "deux centres ont la même couleur"),
        QT_TRANSLATE_NOOP("Announce", "une couleur n'y est pas neuf fois"),
        QT_TRANSLATE_NOOP("Announce",
                          "un coin ou une arête porte des couleurs qu'aucune pièce n'a"),
        QT_TRANSLATE_NOOP("Announce", "un coin est tourné sur lui-même"),
        QT_TRANSLATE_NOOP("Announce", "une arête est retournée"),
        QT_TRANSLATE_NOOP("Announce", "deux pièces sont échangées")};
    // Keeps the index inside the table: a number outside 1 to 6 gets the first reason.
    const int i = fault >= 1 && fault <= 6 ? fault : 1;
    return QCoreApplication::translate("Announce", "Ce cube ne peut pas être résolu : %1.")
        .arg(QCoreApplication::translate("Announce", reasons[i]));
}

namespace {

// "0 coup", "1 coup", "2 coups": French keeps the singular below two.
QString Counted(std::uint32_t n, const char* word) {
    // The plural s is joined on after the translation, so the word is passed in the singular.
    return QString::number(n) + " " + QCoreApplication::translate("Announce", word) +
           (n >= 2 ? "s" : "");
}

// Pads but never cuts: 5 becomes "05", 12 stays as it is.
QString TwoDigits(std::int64_t n) {
    return QString::number(n).rightJustified(2, '0');
}

// Zero counts are said too: one turn and nothing else gives "1 coup, 0 annulé, 0 rejoué".
QString CountText(const TMoveCount& count) {
    return Counted(count.Turns, QT_TRANSLATE_NOOP("Announce", "coup")) + ", " +
           Counted(count.Undos, QT_TRANSLATE_NOOP("Announce", "annulé")) + ", " +
           Counted(count.Redos, QT_TRANSLATE_NOOP("Announce", "rejoué"));
}

} // namespace

// Part seconds are dropped, not rounded: 1999 ms reads "1 s". A negative time counts as zero.
QString DurationText(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds < 0 ? 0 : milliseconds / 1000;
    // 3725 seconds give h = 1, m = 62 % 60 = 2 and s = 5. Hours do not wrap into days.
    const std::int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    // The leading unit is not padded, those after it are, and zero minutes are kept: 3605 seconds
    // read "1 h 00 min 05 s".
    if (h > 0)
        return QString::number(h) + " h " + TwoDigits(m) + " min " + TwoDigits(s) + " s";
    if (m > 0)
        return QString::number(m) + " min " + TwoDigits(s) + " s";
    return QString::number(s) + " s";
}

QString TallyText(const TMoveCount& count, std::int64_t milliseconds, bool started) {
    // Before the first step the count and the time are ignored.
    if (!started)
        return QCoreApplication::translate("Announce", "Aucun coup joué.");
    return CountText(count) + ", en " + DurationText(milliseconds) + ".";
}

QString UndoneText(std::size_t cursor, std::size_t size) {
    return QCoreApplication::translate("Announce", "Coup annulé, %1 sur %2.").arg(cursor).arg(size);
}

QString RedoneText(std::size_t cursor, std::size_t size) {
    return QCoreApplication::translate("Announce", "Coup rejoué, %1 sur %2.").arg(cursor).arg(size);
}

QString NothingToUndoText() {
    return QCoreApplication::translate("Announce", "Aucun coup à annuler.");
}

QString NothingToRedoText() {
    return QCoreApplication::translate("Announce", "Aucun coup à rejouer.");
}

QString WonText(const TMoveCount& count, std::int64_t milliseconds, int difficulty,
                const TBeaten& beaten) {
    QString text = QCoreApplication::translate("Announce", "Partie gagnée : ") + CountText(count) +
                   ", en " + DurationText(milliseconds) + ".";
    // The leading space here and in the sentences below is part of the translated text; a
    // translation without it would run the words together.
    const QString level =
        QCoreApplication::translate("Announce", " à la difficulté %1.").arg(difficulty);
    // No results are kept for such a game, so beaten is not looked at.
    if (difficulty < 0)
        return text;
    // At most one sentence is added. First is tested before the records, so a first result is not
    // also called a record; both records together must come before each alone. With nothing
    // beaten, the text ends after the time and the difficulty goes unsaid.
    if (beaten.First)
        text += QCoreApplication::translate("Announce", " Premier résultat gardé") + level;
    else if (beaten.Moves && beaten.Time)
        text +=
            QCoreApplication::translate("Announce", " Records de coups et de temps battus") + level;
    else if (beaten.Moves)
        text += QCoreApplication::translate("Announce", " Record de coups battu") + level;
    else if (beaten.Time)
        text += QCoreApplication::translate("Announce", " Record de temps battu") + level;
    return text;
}
