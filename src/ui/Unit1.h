// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/GameTally.h"
#include "model/History.h"
#include "model/Types.h"
#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/MouseMoveWatcher.h"
#include "platform/QtCanvas.h"
#include "storage/CubeFile.h"
#include "ui/Unit1KeyMarks.h"
#include "ui/Unit1Record.h"
#include "ui/Unit1Screen.h"
#include "ui/Unit1Speech.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QRegion>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class TKeyInput;
class TMainFiles;
class TMainHints;
class TMainTimer;
class TMainTurns;
class TMenuCommands;
class TMouseInput;
class THistoryKeys;
class TWhereAmI;

// The main window: borderless, white see-through, the cube painted on it. It takes the
// window's events and hands them to its parts, each in its own Unit1*.h and calling only the
// parts on the lines below its own:
//   input:    TKeyInput (keys), TMouseInput (mouse, which also ends a hint), TMainTimer
//   commands: TMenuCommands (menu), THistoryKeys, TMainHints, TWhereAmI
//   files:    TMainFiles (the menu saves through it)
//   turns:    TMainTurns
//   record:   TGameRecord (history, count, best results)
//   screen:   TMainScreen (the cube and its marks painted)
//   speech:   TMainSpeech (the screen reader), which every part may call and which calls none.
// The public members below are the entry points of the other forms and of the tests; most
// hand on to a part.
class TForm1 : public TForm {
    Q_OBJECT
public:
    // picture: the start picture file with the hidden title; the embedded one by default.
    explicit TForm1(const QByteArray& picture = EmbeddedPicture());
    ~TForm1() override;

    static QByteArray EmbeddedPicture();

    // BuildCube, ProjectCubeBox, DoMove and AnimateMove forward to the model and the view,
    // which hold the game without Qt; the forms and their tests call them here, by the names
    // the game gives them.

    // Rebuilds the solved cube at the current size.
    void BuildCube();
    // Recomputes FaceVisible from CubeBox.
    void ProjectCubeBox();
    // The options dialog's size bar moved: the cube at that size, colours and view kept, and
    // painted.
    void ResizeCubeTo(int sliderPosition);
    // The options dialog's difficulty bar moved: the number of turns of the next new cube.
    void SetDifficulty(int turns);
    // A player's turn from two picks (release first), or the turn move when it is not 0.
    bool DoMove(const TFaceletRef& release, const TFaceletRef& press, TMove move);
    // Clears the window and paints the cube; the frame is on screen when it returns.
    void PaintCube();
    // Shows the layer of move tilted for a moment, if the options dialog asks for it.
    void AnimateMove(TMove move);
    // Sets TitleText from the picture of Image1; throws StartupError if it fails its check.
    void LoadTitle();

    // Shows the canvas on screen now, also outside a paint event, and cuts the window to
    // its painted pixels.
    void Present();

    // Saves the cube to the file chosen in SaveDialog1; errors go to the error box.
    void SaveCube();
    // Loads the cube from the file chosen in OpenDialog1, then closes the start dialog; a file
    // that cannot be read or is no cube changes nothing. true when a cube was loaded.
    bool LoadCube();
    // The same for a named file: the error box if it is refused.
    bool LoadCubeFile(const std::string& path);
    // Opens a saved cube given on the command line: on success, no start dialog.
    void OpenAtStart(const std::string& path);

    // Sets the application title to "Aide" and shows the help message.
    void ShowHelpMessage();
    // Sets the application title to TitleText and shows the About message.
    void ShowAboutMessage();

    TCanvas& Canvas() { return m_screen.Canvas(); }
    // The frame as last painted, white drawn transparent.
    const QImage& Frame() const { return m_screen.Frame(); }
    // The region the window is cut to, in logical pixels.
    const QRegion& Shape() const { return m_screen.Shape(); }
    // The start picture as Image1 holds it.
    const QImage& Picture() const { return m_picture; }

    // Popup menu commands.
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

    // The mouse's move handler, in client pixels (press and release: TMainTurns).
    void FormMouseMove(Qt::MouseButtons buttons, int X, int Y);

    // Keyboard play: arrows, Space, Enter and Esc; true when the key was one of them.
    bool StickerKey(int key, Qt::KeyboardModifiers modifiers);
    // The keys that say where the player is (I, O, C, P, Ctrl+letter) and a refused undo;
    // true when the key was one of them. They change nothing.
    bool WhereAmIKey(int key, Qt::KeyboardModifiers modifiers);
    // Tells a screen reader a line now if the window has the keys, else once it has them back.
    void Tell(const QString& line);
    // A game begins (news: how): its news and the instructions, once.
    void TellGameStart(const QString& news);
    // The sticker under the keyboard's cursor while it shows, and the one picked; Z = 0: none.
    TFaceletRef KeyCursor() const { return m_marks.CursorShown ? m_marks.Cursor : TFaceletRef{}; }
    TFaceletRef KeyPick() const { return m_marks.Pick; }
    // What a screen reader was last told.
    QString SpokenLine() const { return m_speech.LastLine(); }
    // The hint keys: H names the next move of a solution and outlines its layer, Shift+H
    // makes it, Ctrl+H plays the whole solution; any key or click ends a hint shown or a
    // solution playing. true when the key was used.
    bool HintKey(int key, Qt::KeyboardModifiers modifiers);
    // The side whose layer a hint outlines now, 0 for none; whether Ctrl+H's solution plays.
    int HintSide() const;
    bool HintPlaying() const;
    // A hint shown or a solution playing ends (a key or a click came).
    void EndHint();
    // A player's turn from two picks (release first), or of move when it is not 0, with its
    // undo copy, animation, picture and solved test.
    void PlayMove(const TFaceletRef& release, const TFaceletRef& press, TMove move);

    // Every 100 ms: the title marquee and the automatic rotation.
    void Timer1Timer();

    // The game's history (Unit1History.cpp). Backspace takes back one more turn, Shift with
    // it redoes one, T says and shows the move count and the time; true when key was one.
    bool HistoryKey(int key, Qt::KeyboardModifiers modifiers);
    // A new game: the history, count and time start again; difficulty is the new cube's, or
    // -1 for a loaded cube, whose win keeps no best result.
    void StartHistory(int difficulty);
    const THistory& History() const { return m_record.History(); }
    const TGameTally& Tally() const { return m_record.Tally(); }
    // The count and time shown over the window, empty when hidden.
    QString TallyShown() const { return m_screen.TallyShown(); }
    // For tests: the game's time on their clock; the count starts again.
    void SetClockForTests(TClock clock) { m_record.SetClock(std::move(clock)); }

    QLabel* Image1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Annuller1 = nullptr;
    QAction* N1 = nullptr;
    QAction* deplacercub1 = nullptr; // checked: a left drag moves the window
    QAction* pivoterall1 = nullptr;  // checked: a left drag turns the view
    QAction* automatique = nullptr;  // checked: the timer turns the view
    QAction* N2 = nullptr;
    QAction* Fichier1 = nullptr;
    QAction* pourtest1 = nullptr;
    QAction* Enregistrer1 = nullptr;
    QAction* N3 = nullptr;
    QAction* Aide1 = nullptr;
    QAction* Apropos1 = nullptr;
    QAction* N4 = nullptr;
    QAction* quiter1 = nullptr;
    QTimer* Timer1 = nullptr;
    TFileDialog OpenDialog1;
    TFileDialog SaveDialog1;
    TCubeFile CubeFile;

    // The start dialog and the options dialog that the menu, a load and a won game open;
    // whoever creates the forms hands them over.
    void SetDialogs(TForm* start, TForm* options);
    // The options dialog's animation box: whether turns are shown tilted.
    void SetAnimation(bool on);

    // Every pause of the game: the GUI thread blocked, nothing handled meanwhile.
    void Sleep(int milliseconds);
    // For tests: the pauses go here instead, with their lengths.
    using PauseSeam = std::function<void(int milliseconds)>;
    void SetPauseForTests(PauseSeam pause) { m_screen.SetPause(std::move(pause)); }

signals:
    // A loaded cube brought its own difficulty.
    void difficultyLoaded(int difficulty);
    // A step of the title's marquee: the start dialog scrolls its banner with it.
    void marqueeStepped();

protected:
    void FormActivate() override;
    void showEvent(QShowEvent* e) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void FormCreate();
    // The files and the menu, then the parts that read the menu's items, then the timer.
    void CreateParts();
    // The popup menu opened from the keyboard, at the middle of the cube.
    void PopupMenuAtCube();

    QByteArray m_pictureFile;
    QImage m_picture;
    QPointer<TForm> m_startDialog;
    QPointer<TForm> m_optionsDialog;

    // Declared from the bottom up: each part is made after those it calls.
    TKeyMarks m_marks;
    TMainSpeech m_speech{*this, m_marks};
    TMainScreen m_screen;
    TGameRecord m_record;
    std::unique_ptr<TMainFiles> m_files;
    std::unique_ptr<TMenuCommands> m_menu;
    std::unique_ptr<TMainTurns> m_turns;
    std::unique_ptr<TMainHints> m_hints;
    std::unique_ptr<THistoryKeys> m_historyKeys;
    std::unique_ptr<TWhereAmI> m_whereAmI;
    std::unique_ptr<TKeyInput> m_keys;
    std::unique_ptr<TMouseInput> m_mouse;
    std::unique_ptr<TMainTimer> m_timer;
    TMouseMoveWatcher m_mouseWatcher{[this] { m_screen.HideKeyCursor(); }};
};
