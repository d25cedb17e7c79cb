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
    // The dialogs tell the main window what changed; it opens them, and shows a loaded
    // cube's difficulty on the options dialog's bar.
    QObject::connect(Form3, &TForm3::sizeChanged, Form1, &TForm1::ResizeCubeTo);
    QObject::connect(Form3, &TForm3::difficultyChanged, Form1, &TForm1::SetDifficulty);
    QObject::connect(Form3, &TForm3::animationToggled, Form1, &TForm1::SetAnimation);
    QObject::connect(Form3, &TForm3::validated, Form1, &TForm1::Tell);
    QObject::connect(Form1, &TForm1::difficultyLoaded, Form3, &TForm3::ShowDifficulty);
    QObject::connect(Form1, &TForm1::marqueeStepped, Form2, &TForm2::ScrollBanner);
    Form1->SetAnimation(Form3->AnimationOn());
    Form1->SetDialogs(Form2, Form3);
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
