// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// VOLTRIX: a 3x3x3 twisting cube floating on the desktop.
#include "platform/Application.h"
#include "platform/NoDisplay.h"
#include "storage/SystemCalls.h"
#include "ui/CommandLine.h"
#include "ui/Diagnostics.h"
#include "ui/Forms.h"
#include "ui/SolveCommand.h"
#include "ui/Unit1.h"
#include "ui/texts/ConsoleTexts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The application object; without a display, a French line and exit status 1.
QApplication* CreateApplication(int& argc, char** argv) {
    const TNoDisplayExit noDisplay(NoDisplayText());
    return new QApplication(argc, argv);
}

// Help, version or a refused command line: what to print, and the exit status.
int Answer(const TCommandLine& command) {
    switch (command.What) {
    case TCommandLine::Action::Help:
        std::fputs(CommandLineHelpText().c_str(), stdout);
        return 0;
    case TCommandLine::Action::Version:
        std::fputs(CommandLineVersionText().c_str(), stdout);
        return 0;
    default:
        std::fprintf(stderr, "%s\n", command.Error.c_str());
        return 2;
    }
}

} // namespace

int main(int argc, char** argv) {
    InstallDiagnostics();
    // Help and options nobody knows need no display; the rest is known once Qt has taken
    // its own options.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const TCommandLine early = ParseCommandLine(arguments);
    if (early.What == TCommandLine::Action::Help || early.What == TCommandLine::Action::Version)
        return Answer(early);
    if (early.What == TCommandLine::Action::Solve)
        return RunSolveCommand(early.File);
    if (early.What == TCommandLine::Action::Refuse && early.Error == SolveWithoutFileText())
        return Answer(early);
    if (const std::string unknown = UnknownOptionBeforeQt(arguments); !unknown.empty())
        return Answer({TCommandLine::Action::Refuse, {}, unknown});

    TQtArguments qtArguments(argc, argv);
    const std::unique_ptr<QApplication> app(
        CreateApplication(qtArguments.Count(), qtArguments.Values()));
    const TCommandLine command = ParseCommandLine(qtArguments.Left());
    if (command.What != TCommandLine::Action::Play)
        return Answer(command);
    IgnoreFileSizeSignal();

    // The whole interface is French, Qt's own dialogs included, whatever the user's locale.
    QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);
    TApplication application;
    Application = &application;
    try {
        // A file to open may bring an error box, which must come before the cube.
        CreateForms(command.File.empty());
    } catch (const StartupError& e) {
        std::fprintf(stderr, "%s\n", StartupFailedText(e.what()).c_str());
        return 1;
    }
    if (!command.File.empty())
        Form1->OpenAtStart(command.File); // bytes, as the system names it
    const int status = RunApplication();
    DestroyForms();
    return status;
}
