// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>

class QAction;
class QMenu;
class TForm;
class TGameRecord;
class TMainFiles;
class TMainScreen;
class TMainSpeech;

// The popup menu of the main window: its items, the modes they hold and their commands. It
// calls the files, the record, the screen and the speech below it.
class TMenuCommands {
public:
    // Makes the menu and its items, as children of the window.
    TMenuCommands(TForm& window, TGameRecord& record, TMainScreen& screen, TMainSpeech& speech,
                  TMainFiles& files, const QPointer<TForm>& startDialog,
                  const QPointer<TForm>& optionsDialog);

    QMenu* PopupMenu1 = nullptr;
    QAction* Annuller1 = nullptr;
    QAction* N1 = nullptr;
    QAction* deplacercub1 = nullptr;
    QAction* pivoterall1 = nullptr;
    QAction* automatique = nullptr;
    QAction* N2 = nullptr;
    QAction* Fichier1 = nullptr;
    QAction* pourtest1 = nullptr;
    QAction* Enregistrer1 = nullptr;
    QAction* N3 = nullptr;
    QAction* Aide1 = nullptr;
    QAction* Apropos1 = nullptr;
    QAction* N4 = nullptr;
    QAction* quiter1 = nullptr;

    void Annuller1Click();
    void deplacercub1Click();
    void pivoterall1Click();
    void automatiqueClick();
    void Fichier1Click();
    void pourtest1Click();
    void Enregistrer1Click();
    void Aide1Click();
    void Apropos1Click();
    void quiter1Click();

    // Sets the application title to "Aide" and shows the help message.
    void ShowHelpMessage();
    // Sets the application title to TitleText and shows the About message.
    void ShowAboutMessage();

private:
    // Switches a drag mode on (with its cursor) or off.
    void ToggleDragMode(QAction* mode, QAction* other, int cursor);

    TForm& m_window;
    TGameRecord& m_record;
    TMainScreen& m_screen;
    TMainSpeech& m_speech;
    TMainFiles& m_files;
    const QPointer<TForm>& m_startDialog;
    const QPointer<TForm>& m_optionsDialog;
};
