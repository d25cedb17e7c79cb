// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Unit2.h"

#include "model/GameState.h"
#include "model/Turns.h"
#include "platform/Application.h"
#include "platform/ClickableImage.h"
#include "platform/Controls.h"
#include "ui/DialogFrame.h"
#include "ui/FormGlobals.h"
#include "ui/Marquee.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ScramblePauseMilliseconds = 50;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height) {
    auto* button = Place(new QPushButton(caption, parent), name, left, top, width, height);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

TForm2::TForm2() : TForm(456, 156, 129, 277, FixedDialogFlags) {
    setObjectName("Form2");
    const TStartDialogCaptions captions = StartDialogCaptions();
    setWindowTitle(captions.Form2);
    setFixedSize(129, 277);
    setFont(DesignFont(11));

    // In creation order: a later control lies above an earlier one.
    Image1 = Place(new TClickableImage(this), "Image1", 0, 121, 129, 155);
    Label1 = Place(new QLabel(captions.Label1, this), "Label1", 3, 135, 125, 16);
    Label1->setFont(DesignFont(13, true));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setAutoFillBackground(false);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(Label1, Qt::white);

    Button1 = MakeButton(this, "Button1", captions.Button1, 0, 0, 128, 24);
    Button2 = MakeButton(this, "Button2", captions.Button2, 0, 27, 128, 26);
    Button3 = MakeButton(this, "Button3", captions.Button3, 1, 57, 127, 23);
    Button4 = MakeButton(this, "Button4", captions.Button4, 2, 85, 124, 23);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);

    // What a screen reader says: the captions without their padding, the picture's use.
    const TStartDialogNames names = StartDialogNames();
    setAccessibleName(names.Form2);
    Image1->setAccessibleName(names.Image1);
    Label1->setAccessibleName(names.Label1);
    Button1->setAccessibleName(names.Button1);
    Button2->setAccessibleName(names.Button2);
    Button3->setAccessibleName(names.Button3);
    Button4->setAccessibleName(names.Button4);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Image1, &TClickableImage::clicked, this, [this] { Image1Click(); });

    FormCreate();
    Button1->setFocus();
}

void TForm2::FormCreate() {
    // A copy of the main window's picture, not shared with it.
    Image1->SetPicture(Form1->Picture().copy());
}

void TForm2::Button1Click() {
    // The run ends once this handler returns: the dialog stays on screen, unresponsive, while
    // the scramble plays.
    EndModal(1);
    Form1->Sleep(ScramblePauseMilliseconds);
    Form1->BuildCube();
    Form1->ProjectCubeBox();
    Form1->StartHistory(GameState.Difficulty);
    for (int turn = 0; turn < GameState.Difficulty; ++turn) {
        Form1->DoMove(TFaceletRef{}, TFaceletRef{}, ScrambleMove());
        Form1->PaintCube();
        Form1->Sleep(ScramblePauseMilliseconds);
    }
    Form1->TellGameStart(NewCubeText(GameState.Difficulty));
}

void TForm2::Button2Click() {
    Form1->LoadCube();
}

void TForm2::Button3Click() {
    Form3->ShowModeless();
}

void TForm2::Button4Click() {
    EndModal(0);
    Application->Terminate();
}

void TForm2::Image1Click() {
    Form1->ShowAboutMessage();
}

void TForm2::FormDeactivate() {
    // Only when another of the program's windows takes the focus, not another program. A
    // dialog being hidden hands the focus back to the main window, which the platform may not
    // have made active yet.
    if (QApplication::activeWindow() != nullptr || isHidden())
        Form1->PaintCube();
}

QString TForm2::Banner() const {
    return Label1->text();
}

void TForm2::SetBanner(const QString& text) {
    Label1->setText(text);
}

void TForm2::ScrollBanner() {
    const QString banner = Rotated(Banner());
    if (QApplication::activeWindow() == this)
        SetBanner(banner);
}
