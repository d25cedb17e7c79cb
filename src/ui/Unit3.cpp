// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Unit3.h"

#include "model/GameState.h"
#include "platform/Controls.h"
#include "ui/DialogFrame.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

namespace {

// Lays out the options dialog at a fixed size and turns changes of its controls into signals. The
// constructor creates the controls, gives them their starting values and connects the handlers
// last; from then on a move of the slider or the bar runs a handler that emits the new value,
// while the animation box's toggle is passed on as it is. The widgets themselves hold the
// settings: the handlers, AnimationOn and ShowDifficulty go straight to them. Fitting the texts to
// their room waits for the first showEvent.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                  int width, int height, int fontHeight) {
    auto* label = Place(new QLabel(caption, parent), name, left, top, width, height);
    label->setFont(DesignFont(fontHeight, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TForm3::TForm3() : TForm(431, 158, 180, 178, FixedDialogFlags) {
    setObjectName("Form3");
    const TOptionsDialogCaptions captions = OptionsDialogCaptions();
    setWindowTitle(captions.Form3);
    setFixedSize(180, 178);
    setFont(DesignFont(11));

    Button1 = Place(new QPushButton(captions.Button1, this), "Button1", 47, 149, 75, 25);
    Button1->setFont(DesignFont(11, true));
    Button1->setAutoDefault(false);

    PageControl2 = Place(new QTabWidget(this), "PageControl2", 0, 0, 180, 145);
    // Both pages are made without a parent; addTab below gives them to the tab widget, which then
    // owns and deletes them.
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName("TabSheet4");
    PageControl2->addTab(TabSheet3, captions.TabSheet3);
    PageControl2->addTab(TabSheet4, captions.TabSheet4);
    PageControl2->setCurrentWidget(TabSheet3);

    Label2 = MakeLabel(TabSheet3, "Label2", captions.Label2, 16, -1, 139, 13, 11);
    SetTextColor(Label2, Navy);
    TrackBar1 = Place(new QSlider(Qt::Horizontal, TabSheet3), "TrackBar1", 8, 10, 150, 26);
    TrackBar1->setRange(0, 20);
    TrackBar1->setValue(15);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    Label3 = MakeLabel(TabSheet3, "Label3", captions.Label3, 58, 38, 51, 13, 11);
    SetTextColor(Label3, Navy);
    Label3->setEnabled(false);

    // Left to right: the six face colours, as designed.
    struct Square {
        // Points at the dialog's own member, so the loop below can store the new shape there and
        // the accessible names can reach it again through the same table.
        TShape** shape;
        const char* name;
        int left;
        int face;
    };
    // The members' numbers follow neither the screen nor the faces: Shape5 stands third, at 59,
    // with face 3, and Shape3 last, at 144, with face 6. The last column is the index into
    // FaceColors.
    const Square squares[] = {{&Shape1, "Shape1", 5, 1},   {&Shape2, "Shape2", 32, 2},
                              {&Shape5, "Shape5", 59, 3},  {&Shape4, "Shape4", 86, 4},
                              {&Shape6, "Shape6", 114, 5}, {&Shape3, "Shape3", 144, 6}};
    for (const Square& s : squares) {
        *s.shape = Place(new TShape(TabSheet3, FaceColors[s.face]), s.name, s.left, 54, 25, 25);
        (*s.shape)->setEnabled(false);
    }

    CheckBox2 = Place(new QCheckBox(captions.CheckBox2, TabSheet3), "CheckBox2", 7, 93, 137, 17);
    CheckBox2->setFont(DesignFont(11, true));
    SetTextColor(CheckBox2, Navy);
    CheckBox2->setChecked(true);

    Label1 = MakeLabel(TabSheet4, "Label1", captions.Label1, 11, 0, 148, 16, 13);
    Label4 = MakeLabel(TabSheet4, "Label4", captions.Label4, 0, 11, 10, 29, 24);
    Label5 = MakeLabel(TabSheet4, "Label5", captions.Label5, 157, 13, 13, 24, 19);
    ScrollBar1 = Place(new TScrollBar(TabSheet4), "ScrollBar1", 14, 20, 137, 17);
    // Qt holds the value within this range, whoever sets it; ShowDifficulty relies on that.
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setValue(25);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setFocusPolicy(Qt::StrongFocus); // a stop in the tab order, like the slider
    CheckBox1 = Place(new QCheckBox(captions.CheckBox1, TabSheet4), "CheckBox1", 14, 49, 160, 17);
    CheckBox1->setFont(DesignFont(11, true));
    CheckBox1->setEnabled(false);

    const TOptionsDialogNames names = OptionsDialogNames();
    setAccessibleName(names.Form3);
    PageControl2->setAccessibleName(names.PageControl2);
    Button1->setAccessibleName(names.Button1);
    TabSheet3->setAccessibleName(names.TabSheet3);
    TabSheet4->setAccessibleName(names.TabSheet4);
    Label2->setAccessibleName(names.Label2);
    TrackBar1->setAccessibleName(names.TrackBar1);
    Label3->setAccessibleName(names.Label3);
    for (const Square& s : squares)
        (*s.shape)->setAccessibleName(FaceColourSquareName(s.face));
    Label4->setAccessibleName(names.Label4);
    Label5->setAccessibleName(names.Label5);
    ScrollBar1->setAccessibleName(names.ScrollBar1);

    // Tab order: the button, then the pages; on each page its controls in designed order.
    setTabOrder(Button1, PageControl2);
    setTabOrder(TrackBar1, CheckBox2);
    setTabOrder(ScrollBar1, CheckBox1);

    // Connected after the initial positions are set: creating the dialog runs no handler.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Signal to signal, with no handler between. The setChecked(true) above came before this
    // connection, so listeners are not told of the starting state; AnimationOn gives it.
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm3::animationToggled);
}

void TForm3::showEvent(QShowEvent* e) {
    // Measured when first shown rather than at start-up, where loading the fonts would
    // delay the cube's first frame.
    if (!m_textFitted) {
        // Later shows skip the measuring; the flag is never reset, so a caption changed after the
        // first show would not be fitted here.
        m_textFitted = true;
        for (QLabel* label : {Label1, Label2, Label3, Label4, Label5})
            FitText(label, label->text(), label->width());
        // The box is 137 wide, which leaves 117 for its text.
        FitText(CheckBox2, CheckBox2->text(), CheckBox2->width() - 20); // less the box itself
        FitText(CheckBox1, CheckBox1->text(), CheckBox1->width() - 20);
    }
    // Passed to the base class after the fitting, so its own handling of the event finds the texts
    // already fitted.
    TForm::showEvent(e);
}

// What goes out is the slider's position, 0 to 20, not a size in pixels. Qt sends valueChanged
// only when the value differs, so a drag that stays on one position emits nothing.
void TForm3::TrackBar1Change() {
    emit sizeChanged(TrackBar1->value());
}

// Runs for the player's moves and for ShowDifficulty alike. A listener that answers by setting the
// same value again starts no loop, since an unchanged value sends no signal.
void TForm3::ScrollBar1Change() {
    emit difficultyChanged(ScrollBar1->value());
}

// The new settings went out as the bars moved, so nothing is applied here. The bars keep their
// values once the dialog is closed, which lets them be read after close(). Closing the window by
// its frame does not pass through here and sends no such news.
void TForm3::Button1Click() {
    close();
    // Sliders say their values as they move; the main window says where they were left.
    emit validated(OptionsText(TrackBar1->value(), ScrollBar1->value()));
}

bool TForm3::AnimationOn() const {
    return CheckBox2->isChecked();
}

// An out-of-range difficulty is brought to the nearest end: 150 puts the bar at 100, and
// difficultyChanged then carries 100. If the bar already stands there, no signal follows.
void TForm3::ShowDifficulty(int difficulty) {
    ScrollBar1->setValue(difficulty);
}
