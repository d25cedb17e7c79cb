// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Unit3.h"

#include "ui/DialogFrame.h"

TForm3::TForm3() : TForm(431, 158, 180, 178, FixedDialogFlags) {
    setObjectName("Form3");
    setWindowTitle("Option");
    setFixedSize(180, 178);
}
