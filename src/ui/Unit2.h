// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"

// The start dialog: a new cube, a saved cube, the options, quit.
class TForm2 : public TForm {
    Q_OBJECT
public:
    TForm2();
};
