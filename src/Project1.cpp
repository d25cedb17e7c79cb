// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// VOLTRIX: a 3x3x3 twisting cube floating on the desktop.
#include "platform/Application.h"
#include "platform/NoDisplay.h"
#include "ui/Forms.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

// The application object; without a display, a French line and exit status 1.
QApplication* CreateApplication(int& argc, char** argv) {
    const TNoDisplayExit noDisplay;
    return new QApplication(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> app(CreateApplication(argc, argv));
    // The whole interface is French, Qt's own dialogs included, whatever the user's locale.
    QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);
    TApplication application;
    Application = &application;
    try {
        CreateForms();
    } catch (const StartupError& e) {
        std::fprintf(stderr, "VOLTRIX : démarrage impossible : %s.\n", e.what());
        return 1;
    }
    const int status = RunApplication();
    DestroyForms();
    return status;
}
