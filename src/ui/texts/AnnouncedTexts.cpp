// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/texts/AnnouncedTexts.h"

#include "ui/texts/SpokenTexts.h"

namespace {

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

QString UnsolvableText(int fault) {
    static const char* const reasons[] = {
        "",
        "deux centres ont la même couleur",
        "une couleur n'y est pas neuf fois",
        "un coin ou une arête porte des couleurs qu'aucune pièce n'a",
        "un coin est tourné sur lui-même",
        "une arête est retournée",
        "deux pièces sont échangées"};
    const int i = fault >= 1 && fault <= 6 ? fault : 1;
    return QString::fromUtf8("Ce cube ne peut pas être résolu : %1.")
        .arg(QString::fromUtf8(reasons[i]));
}

namespace {

// "0 coup", "1 coup", "2 coups": French keeps the singular below two.
QString Counted(std::uint32_t n, const char* word) {
    return QString::number(n) + " " + QString::fromUtf8(word) + (n >= 2 ? "s" : "");
}

QString TwoDigits(std::int64_t n) {
    return QString::number(n).rightJustified(2, '0');
}

QString CountText(const TMoveCount& count) {
    return Counted(count.Turns, "coup") + ", " + Counted(count.Undos, "annulé") + ", " +
           Counted(count.Redos, "rejoué");
}

} // namespace

QString DurationText(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds < 0 ? 0 : milliseconds / 1000;
    const std::int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0)
        return QString::number(h) + " h " + TwoDigits(m) + " min " + TwoDigits(s) + " s";
    if (m > 0)
        return QString::number(m) + " min " + TwoDigits(s) + " s";
    return QString::number(s) + " s";
}

QString TallyText(const TMoveCount& count, std::int64_t milliseconds, bool started) {
    if (!started)
        return QString::fromUtf8("Aucun coup joué.");
    return CountText(count) + ", en " + DurationText(milliseconds) + ".";
}

QString UndoneText(std::size_t cursor, std::size_t size) {
    return QString::fromUtf8("Coup annulé, %1 sur %2.").arg(cursor).arg(size);
}

QString RedoneText(std::size_t cursor, std::size_t size) {
    return QString::fromUtf8("Coup rejoué, %1 sur %2.").arg(cursor).arg(size);
}

QString NothingToUndoText() {
    return QString::fromUtf8("Aucun coup à annuler.");
}

QString NothingToRedoText() {
    return QString::fromUtf8("Aucun coup à rejouer.");
}

QString WonText(const TMoveCount& count, std::int64_t milliseconds, int difficulty,
                const TBeaten& beaten) {
    QString text = QString::fromUtf8("Partie gagnée : ") + CountText(count) + ", en " +
                   DurationText(milliseconds) + ".";
    const QString level = QString::fromUtf8(" à la difficulté %1.").arg(difficulty);
    if (difficulty < 0)
        return text;
    if (beaten.First)
        text += QString::fromUtf8(" Premier résultat gardé") + level;
    else if (beaten.Moves && beaten.Time)
        text += QString::fromUtf8(" Records de coups et de temps battus") + level;
    else if (beaten.Moves)
        text += QString::fromUtf8(" Record de coups battu") + level;
    else if (beaten.Time)
        text += QString::fromUtf8(" Record de temps battu") + level;
    return text;
}
