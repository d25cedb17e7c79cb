// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// VOLTRIX: a 3x3x3 twisting cube floating on the desktop.
#include "platform/Application.h"
#include "ui/Forms.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
