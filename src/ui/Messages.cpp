// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Messages.h"

namespace {

const QChar CR(13);

// Characters from position (counted from 1), at most count of them.
QString Piece(const QString& text, int position, int count) {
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
