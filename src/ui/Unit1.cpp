// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "model/Construction.h"
#include "model/GameState.h"
#include "model/Turns.h"
#include "platform/Application.h"
#include "platform/BitmapRows.h"
#include "platform/MessageBox.h"
#include "render/Animation.h"
#include "render/StartUp.h"
#include "render/Visibility.h"
#include "storage/SavedCube.h"
#include "storage/TitlePicture.h"
#include "ui/StartupError.h"
#include "ui/Unit1Files.h"
#include "ui/Unit1Hints.h"
#include "ui/Unit1History.h"
#include "ui/Unit1Keys.h"
#include "ui/Unit1Menu.h"
#include "ui/Unit1Mouse.h"
#include "ui/Unit1Timer.h"
#include "ui/Unit1Turns.h"
#include "ui/Unit1WhereAmI.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

#include <vector>

namespace {

// Puts the main window together and routes what happens to it. The constructor decodes the start
// picture, creates the parts in order of dependence, then checks the title and paints the first
// cube. After that, events and calls from other forms are mostly handed to one part each, while
// the game itself lives in the shared GameState. GameState.FirstActivation links activation,
// painting and a file opened at start: while it is true, the start dialog is still due.
constexpr int DesignLeft = 348;
constexpr int DesignTop = 129;
constexpr int DesignClientWidth = 482;
constexpr int DesignClientHeight = 453;

// The start picture read straight from its rows, which the title's check has vouched for: an
// image reader would first look through Qt's image plug-ins. Null when the file is not one.
QImage StartPictureImage(const QByteArray& file) {
    // A file that is no start picture gives a null image here without an error; LoadTitle is what
    // turns that into a failed start.
    const std::uint8_t* rows =
        StartPicturePixels(reinterpret_cast<const std::uint8_t*>(file.constData()),
                           static_cast<std::size_t>(file.size()));
    return rows ? BottomUpBgrImage(rows, StartPictureWidth, StartPictureHeight) : QImage();
}

} // namespace

// The order of the body matters: the picture must be decoded before LoadTitle tests it, and the
// parts must exist before the window can take events. m_screen receives m_marks and m_speech by
// name in the initialiser list, which works because both are declared ahead of it in the class.
TForm1::TForm1(const QByteArray& picture)
    : TForm(DesignLeft, DesignTop, DesignClientWidth, DesignClientHeight,
            Qt::Window | Qt::FramelessWindowHint),
      OpenDialog1(this, TFileDialog::Mode::Open, OpenDialogTitle(), CubeFileFilter(), "vx3"),
      SaveDialog1(this, TFileDialog::Mode::Save, SaveDialogTitle(), CubeFileFilter(), "vx3"),
      m_pictureFile(picture),
      m_screen(*this, m_marks, m_speech, QSize(DesignClientWidth, DesignClientHeight)) {
    setObjectName("Form1");
    const TMainWindowNames names = MainWindowNames();
    setAccessibleName(names.Form1);
    setAccessibleDescription(ShortDescriptionText());
    // Qt needs this on a frameless window for pixels left transparent to show the desktop behind
    // them.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);

    m_picture = StartPictureImage(m_pictureFile);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(names.Image1);
    Image1->setGeometry(128, 96, 129, 153);
    Image1->setPixmap(QPixmap::fromImage(m_picture));
    // The label only holds the picture under its old name; it is never shown from here.
    Image1->setVisible(false);
    setMouseTracking(true); // moves without a button show the hand over stickers
    CreateParts();
    // The filter sits on the application, not on this window, so it also sees events sent to other
    // widgets.
    QApplication::instance()->installEventFilter(&m_mouseWatcher); // hides the key cursor

    // This comes last because it paints through m_screen, and because it can throw StartupError
    // out of the constructor.
    FormCreate();
}

// Defaulted here and not in the header: the unique_ptr members point to types the header only
// declares, and deleting them needs the full types included above.
TForm1::~TForm1() = default;

// Each part is handed references to earlier ones, so the order is fixed: the menu needs the files,
// the turns need the menu's items, the hints and history keys need the turns, and the mouse needs
// the hints. Moving a line up would dereference an empty unique_ptr or pass on a null action.
void TForm1::CreateParts() {
    m_files = std::make_unique<TMainFiles>(
        OpenDialog1, SaveDialog1, CubeFile, m_record, m_screen, m_speech, m_startDialog,
        [this](int difficulty) { emit difficultyLoaded(difficulty); });
    m_menu = std::make_unique<TMenuCommands>(*this, m_record, m_screen, m_speech, *m_files,
                                             m_startDialog, m_optionsDialog);
    // These copies must be made before m_turns and the parts after it are created, since they are
    // given the form's own pointers, which are null until now.
    PopupMenu1 = m_menu->PopupMenu1;
    Annuller1 = m_menu->Annuller1;
    N1 = m_menu->N1;
    deplacercub1 = m_menu->deplacercub1;
    pivoterall1 = m_menu->pivoterall1;
    automatique = m_menu->automatique;
    N2 = m_menu->N2;
    Fichier1 = m_menu->Fichier1;
    pourtest1 = m_menu->pourtest1;
    Enregistrer1 = m_menu->Enregistrer1;
    N3 = m_menu->N3;
    Aide1 = m_menu->Aide1;
    Apropos1 = m_menu->Apropos1;
    N4 = m_menu->N4;
    quiter1 = m_menu->quiter1;

    // Shift+F10 opens the menu from the keyboard, as the Menu key does.
    auto* keyboardMenu = new QAction(this);
    keyboardMenu->setObjectName("KeyboardMenu");
    keyboardMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    keyboardMenu->setShortcutContext(Qt::WindowShortcut);
    connect(keyboardMenu, &QAction::triggered, this, [this] { PopupMenuAtCube(); });
    // A QAction's shortcut works only once the action has been added to a widget.
    addAction(keyboardMenu);

    m_turns = std::make_unique<TMainTurns>(m_screen, m_speech, m_record,
                                           TMainTurns::TItems{Annuller1, deplacercub1, pivoterall1},
                                           m_startDialog);
    m_hints = std::make_unique<TMainHints>(m_screen, m_speech, *m_turns, deplacercub1, pivoterall1);
    m_historyKeys = std::make_unique<THistoryKeys>(m_record, *m_turns, m_screen, m_speech);
    m_whereAmI = std::make_unique<TWhereAmI>(m_speech, m_marks, Annuller1);
    m_keys = std::make_unique<TKeyInput>(*this, m_marks, m_screen, m_speech, *m_turns, deplacercub1,
                                         pivoterall1);
    m_mouse = std::make_unique<TMouseInput>(*this, m_marks, m_screen, *m_hints, *m_turns,
                                            PopupMenu1, deplacercub1, pivoterall1);
    // The tick reaches other forms as a signal, so the timer part need not know who scrolls a
    // banner.
    m_timer = std::make_unique<TMainTimer>(*this, m_screen, automatique,
                                           [this] { emit marqueeStepped(); });
    Timer1 = m_timer->Timer1;
}

// A resource that cannot be opened gives an empty array, which then goes through the same checks
// as any other picture.
QByteArray TForm1::EmbeddedPicture() {
    QFile file(":/voltrix/start_picture.bmp");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The title is loaded first because a refused picture must stop start-up before anything is
// painted. The cube is then set up and painted over the cleared canvas.
void TForm1::FormCreate() {
    LoadTitle();
    Application->SetTitle(QString::fromStdString(GameState.TitleText));

    // The whole window in the back colour, outline and inside.
    TQtCanvas& canvas = m_screen.Canvas();
    canvas.SetFillColor(BackColor);
    canvas.SetPenColor(BackColor);
    canvas.Rectangle(0, 0, width(), height());
    // The canvas is shared with later painting, so the pen does not stay in the back colour, where
    // lines would vanish.
    canvas.SetPenColor(BlackColor);

    StartUpCube();
    PaintCube();
}

// The title is read into a local string and copied to GameState only when both checks have passed,
// so a refused picture leaves TitleText as it was.
void TForm1::LoadTitle() {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_pictureFile.constData());
    std::string title;
    TStorageError error =
        ReadTitlePicture(bytes, static_cast<std::size_t>(m_pictureFile.size()), title);
    // The title's own error takes precedence; an undecodable picture is reported only when the
    // title was read.
    if (!error && m_picture.isNull())
        error = PictureFailure(PictureProblem::Undecodable);
    if (error)
        throw StartupError(StorageErrorText(error).toStdString());
    GameState.TitleText = title;
}

// The leading :: in the body selects the free function; without it the method would call itself
// without end.
void TForm1::BuildCube() {
    ::BuildCube();
}

// The visible faces depend on the cube's box, so they are recomputed after the resize and before
// the painting that relies on them.
void TForm1::ResizeCubeTo(int sliderPosition) {
    ResizeCube(sliderPosition);
    ProjectCubeBox();
    PaintCube();
}

// The count is stored in a Byte, so turns must fit in one; the cast would drop the higher bits
// silently.
void TForm1::SetDifficulty(int turns) {
    GameState.Difficulty = static_cast<Byte>(turns);
}

void TForm1::ProjectCubeBox() {
    ::ProjectCubeBox();
}

bool TForm1::DoMove(const TFaceletRef& release, const TFaceletRef& press, TMove move) {
    return ::DoMove(release, press, move);
}

void TForm1::PaintCube() {
    m_screen.PaintCube();
}

void TForm1::AnimateMove(TMove move) {
    ::AnimateMove(move, m_screen);
}

// Both are kept as QPointer, which becomes null when the dialog is destroyed, so a test of the
// pointer stays valid for the form's whole life.
void TForm1::SetDialogs(TForm* start, TForm* options) {
    m_startDialog = start;
    m_optionsDialog = options;
}

void TForm1::SetAnimation(bool on) {
    m_screen.SetAnimation(on);
}

// The pause goes through m_screen, so a function given to SetPauseForTests replaces it too.
void TForm1::Sleep(int milliseconds) {
    m_screen.Sleep(milliseconds);
}

// News held back while the window lacked the keys is told first, before the modal dialog can take
// the focus.
void TForm1::FormActivate() {
    m_speech.TellWaitingNews();
    // The start dialog opens over the painted cube: an activation that comes before the
    // window is first on screen leaves it to the first exposure.
    if (GameState.FirstActivation && m_startDialog && m_screen.Exposed()) {
        m_startDialog->ShowModal();
        GameState.FirstActivation = false;
    }
}

void TForm1::Present() {
    m_screen.Present();
}

// The screen only looks at the message; the base class's answer is returned, so Qt's own handling
// is unchanged.
bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    m_screen.NoticeNative(eventType, message);
    return TForm::nativeEvent(eventType, message, result);
}

void TForm1::showEvent(QShowEvent* e) {
    TForm::showEvent(e);
    m_screen.Shown();
}

void TForm1::paintEvent(QPaintEvent* e) {
    // The zero-delay timer runs from the event loop after this paint event has returned, so the
    // modal dialog's own loop is not started inside painting. With the form as its context, the
    // call is dropped if the form is destroyed first.
    if (m_screen.Paint(e)) {
        // Without a window manager the window is never activated, and with one the
        // activation may come first: open the start dialog now that the cube is on screen,
        // unless an activation has already done it.
        QTimer::singleShot(0, this, [this] {
            // Tested when the timer fires, not when it is set: an activation in between may have
            // opened the dialog and cleared the flag.
            if (GameState.FirstActivation && isEnabled() && m_startDialog)
                FormActivate();
        });
    }
}

// Closing this window ends the application, even if other forms still exist.
void TForm1::closeEvent(QCloseEvent* e) {
    e->accept();
    Application->Terminate();
}

// The entry points of the parts, by the names the game and its tests use.

void TForm1::FormMouseMove(Qt::MouseButtons buttons, int X, int Y) {
    m_mouse->FormMouseMove(buttons, X, Y);
}

// The forwarding methods from here on use their part without a null test: CreateParts has made
// every part by the time the constructor ends.
void TForm1::mousePressEvent(QMouseEvent* e) {
    m_mouse->Press(e);
}

void TForm1::mouseReleaseEvent(QMouseEvent* e) {
    m_mouse->Release(e);
}

void TForm1::mouseMoveEvent(QMouseEvent* e) {
    m_mouse->Move(e);
}

void TForm1::PlayMove(const TFaceletRef& release, const TFaceletRef& press, TMove move) {
    m_turns->PlayMove(release, press, move);
}

bool TForm1::StickerKey(int key, Qt::KeyboardModifiers modifiers) {
    return m_keys->StickerKey(key, modifiers);
}

bool TForm1::WhereAmIKey(int key, Qt::KeyboardModifiers modifiers) {
    return m_whereAmI->WhereAmIKey(key, modifiers);
}

bool TForm1::HintKey(int key, Qt::KeyboardModifiers modifiers) {
    return m_hints->HintKey(key, modifiers);
}

int TForm1::HintSide() const {
    return m_screen.HintSide();
}

bool TForm1::HintPlaying() const {
    return m_hints->Playing();
}

void TForm1::EndHint() {
    m_hints->EndHint();
}

bool TForm1::HistoryKey(int key, Qt::KeyboardModifiers modifiers) {
    return m_historyKeys->HistoryKey(key, modifiers);
}

// The tally on screen belongs to the game that just ended, so it is hidden along with the restart.
void TForm1::StartHistory(int difficulty) {
    m_record.Start(difficulty);
    m_screen.HideTally();
}

void TForm1::Tell(const QString& line) {
    m_speech.Tell(line);
}

void TForm1::TellGameStart(const QString& news) {
    m_speech.TellGameStart(news);
}

// The menu wants screen coordinates while the painted bounds are the window's own, hence
// mapToGlobal.
void TForm1::PopupMenuAtCube() {
    // From the keyboard there is no mouse position: the middle of the painted cube.
    PopupMenu1->popup(mapToGlobal(m_screen.Canvas().PaintedBounds().center()));
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Menu) {
        PopupMenuAtCube();
        return;
    }
    // The first handler that returns true stops the chain, so the order decides who gets a key
    // that two could use. HintKey stands first so that other keys can end a hint before they act.
    if (HintKey(e->key(), e->modifiers()) || HistoryKey(e->key(), e->modifiers()) ||
        WhereAmIKey(e->key(), e->modifiers()) || StickerKey(e->key(), e->modifiers()))
        return;
    // Keys nobody claimed go on to the base form.
    TForm::keyPressEvent(e);
}

void TForm1::contextMenuEvent(QContextMenuEvent* e) {
    // The mouse's menu opens on the right button's release (see TMouseInput::Release); X
    // sends this on the press. The Menu key and Shift+F10 open it here.
    if (e->reason() != QContextMenuEvent::Mouse)
        PopupMenu1->popup(e->globalPos());
}

void TForm1::Timer1Timer() {
    m_timer->Timer1Timer();
}

void TForm1::Annuller1Click() {
    m_menu->Annuller1Click();
}

void TForm1::deplacercub1Click() {
    m_menu->deplacercub1Click();
}

void TForm1::pivoterall1Click() {
    m_menu->pivoterall1Click();
}

void TForm1::automatiqueClick() {
    m_menu->automatiqueClick();
}

void TForm1::Fichier1Click() {
    m_menu->Fichier1Click();
}

void TForm1::pourtest1Click() {
    m_menu->pourtest1Click();
}

void TForm1::Enregistrer1Click() {
    m_menu->Enregistrer1Click();
}

void TForm1::Aide1Click() {
    m_menu->Aide1Click();
}

void TForm1::Apropos1Click() {
    m_menu->Apropos1Click();
}

void TForm1::quiter1Click() {
    m_menu->quiter1Click();
}

void TForm1::ShowHelpMessage() {
    m_menu->ShowHelpMessage();
}

void TForm1::ShowAboutMessage() {
    m_menu->ShowAboutMessage();
}

void TForm1::SaveCube() {
    m_files->SaveCube();
}

bool TForm1::LoadCube() {
    return m_files->LoadCube();
}

bool TForm1::LoadCubeFile(const std::string& path) {
    return m_files->LoadCubeFile(path);
}

// Call this before the window first appears: FormActivate reads the flag then, and clearing it
// later would not close a dialog already open.
void TForm1::OpenAtStart(const std::string& path) {
    // A cube on screen needs no start dialog; a refused one leaves the usual start.
    if (m_files->LoadCubeFile(path))
        GameState.FirstActivation = false;
}
