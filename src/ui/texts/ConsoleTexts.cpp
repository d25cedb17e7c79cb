// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/texts/ConsoleTexts.h"

#include <cstring>

// Composes the French texts of the command line: the help, the version, refusals, a line of a
// solution and notes about the best results file. Nothing here prints or quits; each function
// returns a std::string and leaves its use to the caller. The help and the version end with a line
// break, the other texts do not.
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

// The macro must be a string literal, since the compiler joins it to its neighbours.
std::string CommandLineVersionText() {
    return "VOLTRIX " VOLTRIX_VERSION "\n";
}

std::string UnknownOptionText(const std::string& option) {
    return "voltrix : option inconnue : " + option + " (voltrix --help donne les options)";
}

std::string TooManyFilesText(std::size_t files) {
    return "voltrix : un seul fichier à la fois (" + std::to_string(files) + " donnés)";
}

std::string SolveWithoutFileText() {
    return "voltrix : --solve demande un fichier (voltrix --solve FICHIER.vx3)";
}

std::string NoDisplayText() {
    return "VOLTRIX : aucun affichage n'a pu être ouvert (vérifiez DISPLAY ou WAYLAND_DISPLAY).";
}

// The full stop is added here, so the reason should come without one.
std::string StartupFailedText(const std::string& reason) {
    return "VOLTRIX : démarrage impossible : " + reason + ".";
}

// The letter becomes a string first: adding "'" to a bare char would be pointer arithmetic, not
// joining. 'R' gives "R" clockwise and "R'" the other way.
std::string SolveLine(char letter, bool clockwise) {
    return clockwise ? std::string(1, letter) : std::string(1, letter) + "'";
}

// The error is an errno value and counts only for Unreadable; for another problem it is ignored.
std::string BestResultsIgnoredText(const std::string& path, TBestResultsFile::TProblem problem,
                                   int error) {
    // strerror may reuse its buffer at the next call, so its text is copied into the string at
    // once.
    const std::string why = problem == TBestResultsFile::TProblem::Unreadable
                                ? std::string("illisible (") + std::strerror(error) + ")"
                                : std::string("n'est pas un fichier de résultats de VOLTRIX");
    return "VOLTRIX : " + path + " : " + why + " ; il est ignoré.";
}

// The caller passes the errno value it kept from the failed write, as later calls may change errno
// itself.
std::string BestResultsNotWrittenText(const std::string& path, int error) {
    return "VOLTRIX : les meilleurs résultats n'ont pas pu être écrits dans " + path + " (" +
           std::strerror(error) + ").";
}
