// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Forms.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QApplication>

void CreateForms(bool showMainFirst) {
    Form1 = new TForm1();
    if (showMainFirst)
        Form1->show();
    Form2 = new TForm2();
    Form3 = new TForm3();
}

int RunApplication() {
    Form1->show();
    return QApplication::exec();
}

void DestroyForms() {
    delete Form3;
    delete Form2;
    delete Form1;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}
