// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/HistoryMessages.h"

#include <cstring>

namespace {

// "0 coup", "1 coup", "2 coups": French keeps the singular below two.
QString Counted(std::uint32_t n, const char* word) {
    // The "s" is simply appended, so the word passed in must be a singular that takes a plain "s".
    return QString::number(n) + " " + QString::fromUtf8(word) + (n >= 2 ? "s" : "");
}

// Pads with a zero on the left, 5 giving "05"; a longer number is not cut.
QString TwoDigits(std::int64_t n) {
    return QString::number(n).rightJustified(2, '0');
}

// Ends without a full stop because TallyText and WonText both go on with the time.
QString CountText(const TMoveCount& count) {
    return Counted(count.Turns, "coup") + ", " + Counted(count.Undos, "annulé") + ", " +
           Counted(count.Redos, "rejoué");
}

} // namespace

QString DurationText(std::int64_t milliseconds) {
    // A negative time counts as zero, and the division drops the part of a second: 59999 ms reads
    // "59 s".
    const std::int64_t seconds = milliseconds < 0 ? 0 : milliseconds / 1000;
    // 3725000 ms is 3725 s: h is 1, m is 62 % 60 = 2 and s is 5, which gives "1 h 02 min 05 s".
    // Hours have no upper limit.
    const std::int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0)
        return QString::number(h) + " h " + TwoDigits(m) + " min " + TwoDigits(s) + " s";
    if (m > 0)
        return QString::number(m) + " min " + TwoDigits(s) + " s";
    return QString::number(s) + " s";
}

QString TallyText(const TMoveCount& count, std::int64_t milliseconds, bool started) {
    // Before the start, neither the count nor the time is read.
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
    // A negative difficulty ends the text here, whatever beaten holds; the level made just above
    // is then unused.
    if (difficulty < 0)
        return text;
    // The first result comes before the records, so it is announced alone even if Moves or Time is
    // set too. With none of the three set, the text stays at count and time.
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

std::string BestResultsIgnoredText(const std::string& path, TBestResultsFile::TProblem problem,
                                   int error) {
    // The error number is used only for an unreadable file, where strerror turns it into words;
    // for the other problem it is ignored. The text from strerror is copied into the string at
    // once, so a later call to it cannot change the line.
    const std::string why = problem == TBestResultsFile::TProblem::Unreadable
                                ? std::string("illisible (") + std::strerror(error) + ")"
                                : std::string("n'est pas un fichier de résultats de VOLTRIX");
    return "VOLTRIX : " + path + " : " + why + " ; il est ignoré.";
}

// The error must be an errno value saved when the write failed, since strerror explains the number
// it is given and does not look at errno.
std::string BestResultsNotWrittenText(const std::string& path, int error) {
    return "VOLTRIX : les meilleurs résultats n'ont pas pu être écrits dans " + path + " (" +
           std::strerror(error) + ").";
}
