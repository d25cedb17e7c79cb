// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"

// The options dialog: size of the cube, difficulty, animation.
class TForm3 : public TForm {
    Q_OBJECT
public:
    TForm3();
};
