// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The popup menu of the main window: its items, the modes they hold and their commands.
#include "ui/Unit1.h"

#include "model/CubeWalk.h"
#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/MenuItems.h"
#include "platform/MessageBox.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

void TForm1::CreatePopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->setAccessibleName(MainWindowNames().PopupMenu1);
    QMenu* m = PopupMenu1;
    Annuller1 = AddMenuItem(m, this, "Annuller1", MenuCaptions().Annuller1,
                            QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Annuller1Click(); });
    N1 = AddMenuSeparator(m, "N1");
    deplacercub1 = AddMenuItem(m, this, "deplacercub1", MenuCaptions().deplacercub1, {},
                               [this] { deplacercub1Click(); });
    pivoterall1 = AddMenuItem(m, this, "pivoterall1", MenuCaptions().pivoterall1, {},
                              [this] { pivoterall1Click(); });
    automatique = AddMenuItem(m, this, "automatique", MenuCaptions().automatique, {},
                              [this] { automatiqueClick(); });
    N2 = AddMenuSeparator(m, "N2");
    Fichier1 = AddMenuItem(m, this, "Fichier1", MenuCaptions().Fichier1,
                           QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Fichier1Click(); });
    pourtest1 = AddMenuItem(m, this, "pourtest1", MenuCaptions().pourtest1,
                            QKeySequence(Qt::CTRL | Qt::Key_G), [this] { pourtest1Click(); });
    Enregistrer1 = AddMenuItem(m, this, "Enregistrer1", MenuCaptions().Enregistrer1,
                               QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Enregistrer1Click(); });
    N3 = AddMenuSeparator(m, "N3");
    Aide1 = AddMenuItem(m, this, "Aide1", MenuCaptions().Aide1, QKeySequence(Qt::Key_F1),
                        [this] { Aide1Click(); });
    Apropos1 = AddMenuItem(m, this, "Apropos1", MenuCaptions().Apropos1,
                           QKeySequence(Qt::CTRL | Qt::Key_F1), [this] { Apropos1Click(); });
    N4 = AddMenuSeparator(m, "N4");
    quiter1 =
        AddMenuItem(m, this, "quiter1", MenuCaptions().quiter1, {}, [this] { quiter1Click(); });
    AssignAccessKeys(m);
    Annuller1->setEnabled(false);

    // Shift+F10 opens the menu from the keyboard, as the Menu key does.
    auto* keyboardMenu = new QAction(this);
    keyboardMenu->setObjectName("KeyboardMenu");
    keyboardMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    keyboardMenu->setShortcutContext(Qt::WindowShortcut);
    connect(keyboardMenu, &QAction::triggered, this, [this] { PopupMenuAtCube(); });
    addAction(keyboardMenu);
}

void TForm1::PopupMenuAtCube() {
    // From the keyboard there is no mouse position: the middle of the painted cube.
    PopupMenu1->popup(mapToGlobal(m_canvas.PaintedBounds().center()));
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Menu) {
        PopupMenuAtCube();
        return;
    }
    if (HintKey(e->key(), e->modifiers()) || HistoryKey(e->key(), e->modifiers()) ||
        WhereAmIKey(e->key(), e->modifiers()) || StickerKey(e->key(), e->modifiers()))
        return;
    TForm::keyPressEvent(e);
}

void TForm1::contextMenuEvent(QContextMenuEvent* e) {
    // The mouse's menu opens on the right button's release (see mouseReleaseEvent); X sends
    // this on the press. The Menu key and Shift+F10 open it here.
    if (e->reason() != QContextMenuEvent::Mouse)
        PopupMenu1->popup(e->globalPos());
}

void TForm1::Annuller1Click() {
    // Only the sticker colours go back: the view, the geometry and the rest stay.
    ForEachCubie(Cube, [](TCubie& c, int z, int y, int x) { c.Colors = UndoCube[z][y][x].Colors; });
    NoteUndoCopy();
    ProjectCubeBox();
    PaintCube();
    Annuller1->setEnabled(false);
    Tell(LastTurnUndoneText());
}

void TForm1::ToggleDragMode(QAction* mode, QAction* other, int cursor) {
    // The two drag modes exclude each other: switching one on switches the other off.
    if (Checked(mode)) {
        SetChecked(mode, false);
        SetFormCursor(crDefault);
    } else {
        if (Checked(other))
            SetChecked(other, false);
        SetChecked(mode, true);
        SetFormCursor(cursor);
    }
}

void TForm1::deplacercub1Click() {
    ToggleDragMode(deplacercub1, pivoterall1, crSizeAll);
}

void TForm1::pivoterall1Click() {
    ToggleDragMode(pivoterall1, deplacercub1, crNoDrop);
}

void TForm1::automatiqueClick() {
    // The cursor is left as it is.
    if (Checked(automatique)) {
        SetChecked(automatique, false);
        pivoterall1->setEnabled(true);
    } else {
        SetChecked(automatique, true);
        pivoterall1->setEnabled(false);
        if (Checked(pivoterall1))
            SetChecked(pivoterall1, false);
    }
}

void TForm1::Fichier1Click() {
    m_startDialog->ShowModal();
}

void TForm1::pourtest1Click() {
    m_optionsDialog->ShowModeless();
}

void TForm1::Enregistrer1Click() {
    SaveCube();
}

void TForm1::Aide1Click() {
    ShowHelpMessage();
}

void TForm1::Apropos1Click() {
    ShowAboutMessage();
}

void TForm1::quiter1Click() {
    Application->Terminate();
}

void TForm1::ShowHelpMessage() {
    Application->SetTitle(HelpCaption());
    ShowMessage(HelpText());
}

void TForm1::ShowAboutMessage() {
    Application->SetTitle(QString::fromStdString(TitleText));
    ShowMessage(AboutText(Application->Title()));
}
