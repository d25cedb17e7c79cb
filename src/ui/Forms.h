// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/FormGlobals.h"
#include "ui/StartupError.h"

// Creating, running and destroying the program's windows. The forms themselves include only
// FormGlobals.h, so that this file's includes of them make no circle.

// Creates the main window, then the start dialog, then the options dialog; the global
// Application must exist. Throws StartupError before any window is shown. With
// showMainFirst the main window is shown as soon as it is made, so that the window system
// maps it while the dialogs are built.
void CreateForms(bool showMainFirst = false);
// Shows the main window and runs the message loop until the application terminates.
int RunApplication();
// Destroys the three windows (for tests and a clean exit).
void DestroyForms();
