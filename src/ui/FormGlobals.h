// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

class TForm1;
class TForm2;
class TForm3;

// The program's three windows, alive from start-up to exit (see Forms.h for their creation).
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
