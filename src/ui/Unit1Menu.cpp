// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The popup menu of the main window: its items, the modes they hold and their commands.
#include "ui/Unit1Menu.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/MenuItems.h"
#include "platform/MessageBox.h"
#include "render/Visibility.h"
#include "ui/Unit1Files.h"
#include "ui/Unit1Record.h"
#include "ui/Unit1Screen.h"
#include "ui/Unit1Speech.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QMenu>

// Builds the menu in the order shown on screen. The window owns the QMenu, and the item handlers
// capture this object, so it must live as long as they can be triggered. The two dialogs are held
// as references to the owner's QPointers and looked up at each click.
TMenuCommands::TMenuCommands(TForm& window, TGameRecord& record, TMainScreen& screen,
                             TMainSpeech& speech, TMainFiles& files,
                             const QPointer<TForm>& startDialog,
                             const QPointer<TForm>& optionsDialog)
    : m_window(window), m_record(record), m_screen(screen), m_speech(speech), m_files(files),
      m_startDialog(startDialog), m_optionsDialog(optionsDialog) {
    QWidget* const w = &window;
    PopupMenu1 = new QMenu(w);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->setAccessibleName(MainWindowNames().PopupMenu1);
    QMenu* m = PopupMenu1;
    const TMenuCaptions captions = MenuCaptions();
    Annuller1 = AddMenuItem(m, w, "Annuller1", captions.Annuller1,
                            QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Annuller1Click(); });
    N1 = AddMenuSeparator(m, "N1");
    deplacercub1 = AddMenuItem(m, w, "deplacercub1", captions.deplacercub1, {},
                               [this] { deplacercub1Click(); });
    pivoterall1 =
        AddMenuItem(m, w, "pivoterall1", captions.pivoterall1, {}, [this] { pivoterall1Click(); });
    automatique =
        AddMenuItem(m, w, "automatique", captions.automatique, {}, [this] { automatiqueClick(); });
    N2 = AddMenuSeparator(m, "N2");
    Fichier1 = AddMenuItem(m, w, "Fichier1", captions.Fichier1, QKeySequence(Qt::CTRL | Qt::Key_O),
                           [this] { Fichier1Click(); });
    pourtest1 = AddMenuItem(m, w, "pourtest1", captions.pourtest1,
                            QKeySequence(Qt::CTRL | Qt::Key_G), [this] { pourtest1Click(); });
    Enregistrer1 = AddMenuItem(m, w, "Enregistrer1", captions.Enregistrer1,
                               QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Enregistrer1Click(); });
    N3 = AddMenuSeparator(m, "N3");
    Aide1 = AddMenuItem(m, w, "Aide1", captions.Aide1, QKeySequence(Qt::Key_F1),
                        [this] { Aide1Click(); });
    Apropos1 = AddMenuItem(m, w, "Apropos1", captions.Apropos1, QKeySequence(Qt::CTRL | Qt::Key_F1),
                           [this] { Apropos1Click(); });
    N4 = AddMenuSeparator(m, "N4");
    quiter1 = AddMenuItem(m, w, "quiter1", captions.quiter1, {}, [this] { quiter1Click(); });
    // Comes after the last item, since it is handed the menu as filled so far.
    AssignAccessKeys(m);
    // Nothing can be taken back before a first turn.
    Annuller1->setEnabled(false);
}

// Takes back one turn by copying the colours of UndoCube, place by place, into the cube. UndoCube
// itself is not changed, so a second click would only copy the same colours again; the item is
// therefore disabled at the end.
void TMenuCommands::Annuller1Click() {
    // Only the sticker colours go back: the view, the geometry and the rest stay.
    ForEachCubie(GameState.Cube, [](TCubie& c, int z, int y, int x) {
        c.Colors = GameState.UndoCube[z][y][x].Colors;
    });
    m_record.NoteUndoCopy();
    ::ProjectCubeBox();
    m_screen.PaintCube();
    Annuller1->setEnabled(false);
    m_speech.Tell(LastTurnUndoneText());
}

// Clicking the active mode ends it and restores the default cursor. Otherwise the clicked mode
// takes over: with deplacercub1 checked, a click on pivoterall1 unchecks the first, checks the
// second and sets crNoDrop; another click leaves both off with crDefault.
void TMenuCommands::ToggleDragMode(QAction* mode, QAction* other, int cursor) {
    // The two drag modes exclude each other: switching one on switches the other off.
    if (Checked(mode)) {
        SetChecked(mode, false);
        m_window.SetFormCursor(crDefault);
    } else {
        // The other mode's cursor needs no reset, as the new one replaces it below.
        if (Checked(other))
            SetChecked(other, false);
        SetChecked(mode, true);
        m_window.SetFormCursor(cursor);
    }
}

void TMenuCommands::deplacercub1Click() {
    ToggleDragMode(deplacercub1, pivoterall1, crSizeAll);
}

void TMenuCommands::pivoterall1Click() {
    ToggleDragMode(pivoterall1, deplacercub1, crNoDrop);
}

// While automatique is checked, pivoterall1 is unchecked and cannot be chosen; deplacercub1 is not
// touched and may stay on. Switching automatique off makes pivoterall1 available again but does
// not check it, even if it was checked before.
void TMenuCommands::automatiqueClick() {
    // The cursor is left as it is.
    if (Checked(automatique)) {
        SetChecked(automatique, false);
        pivoterall1->setEnabled(true);
    } else {
        SetChecked(automatique, true);
        pivoterall1->setEnabled(false);
        // Disabling an item leaves its check mark, and the key and mouse code goes by the mark, so
        // it is removed separately.
        if (Checked(pivoterall1))
            SetChecked(pivoterall1, false);
    }
}

// Blocks until the dialog ends; a successful LoadCubeFile ends it with result 1. The dialog must
// exist by the time this item is used.
void TMenuCommands::Fichier1Click() {
    m_startDialog->ShowModal();
}

// Returns at once, so the main window stays usable while the options are open.
void TMenuCommands::pourtest1Click() {
    m_optionsDialog->ShowModeless();
}

void TMenuCommands::Enregistrer1Click() {
    m_files.SaveCube();
}

void TMenuCommands::Aide1Click() {
    ShowHelpMessage();
}

void TMenuCommands::Apropos1Click() {
    ShowAboutMessage();
}

// Code that comes back from a nested event loop, such as StepHistory, checks Terminated() and
// stops there.
void TMenuCommands::quiter1Click() {
    Application->Terminate();
}

// The title is set before the message is shown and stays changed afterwards.
void TMenuCommands::ShowHelpMessage() {
    Application->SetTitle(HelpCaption());
    ShowMessage(HelpText());
}

void TMenuCommands::ShowAboutMessage() {
    // Must come before AboutText, which is given the application's title: after the help message
    // that would still be the help caption.
    Application->SetTitle(QString::fromStdString(GameState.TitleText));
    ShowMessage(AboutText(Application->Title()));
}
