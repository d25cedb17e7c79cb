// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

class TForm1;
class TForm2;
class TForm3;

// The program's three windows, alive from start-up to exit.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;

// Start-up cannot go on (the start picture or its title failed its check).
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates the main window, then the start dialog, then the options dialog; the global
// Application must exist. Throws StartupError before any window is shown.
void CreateForms();
// Shows the main window and runs the message loop until the application terminates.
int RunApplication();
// Destroys the three windows (for tests and a clean exit).
void DestroyForms();
