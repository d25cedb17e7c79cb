// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/CommandLine.h"

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    std::vector<std::string> files;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (options && argument == "--help") {
            return {TCommandLine::Action::Help, {}, {}};
        } else if (options && argument == "--version") {
            return {TCommandLine::Action::Version, {}, {}};
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            return {TCommandLine::Action::Refuse,
                    {},
                    "voltrix : option inconnue : " + argument +
                        " (voltrix --help donne les options)"};
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() > 1)
        return {TCommandLine::Action::Refuse,
                {},
                "voltrix : un seul fichier à la fois (" + std::to_string(files.size()) +
                    " donnés)"};
    if (!files.empty())
        line.File = files.front();
    return line;
}

std::string HelpText() {
    return "Utilisation : voltrix [FICHIER.vx3]\n"
           "Un cube 3×3×3 à tourner, qui flotte sur le bureau.\n"
           "Avec un fichier, la partie enregistrée qu'il contient s'ouvre au démarrage.\n"
           "\n"
           "  --help     affiche cette aide et quitte\n"
           "  --version  affiche la version et quitte\n";
}

std::string VersionText() {
    return "VOLTRIX " VOLTRIX_VERSION "\n";
}
