// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Unit2.h"

#include "ui/DialogFrame.h"

TForm2::TForm2() : TForm(456, 156, 129, 277, FixedDialogFlags) {
    setObjectName("Form2");
    setWindowTitle("VOLTRIX");
    setFixedSize(129, 277);
}
