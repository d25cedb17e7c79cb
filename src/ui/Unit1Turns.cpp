// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// A turn of the game, wherever it comes from, and a won game's congratulation.
#include "ui/Unit1Turns.h"

#include "model/GameState.h"
#include "model/Solved.h"
#include "model/Turns.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/MenuItems.h"
#include "platform/MessageBox.h"
#include "render/Animation.h"
#include "render/Picking.h"
#include "render/ViewSides.h"
#include "ui/Unit1Record.h"
#include "ui/Unit1Screen.h"
#include "ui/Unit1Speech.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QAction>

TMainTurns::TMainTurns(TMainScreen& screen, TMainSpeech& speech, TGameRecord& record, TItems items,
                       const QPointer<TForm>& startDialog)
    : m_screen(screen), m_speech(speech), m_record(record), m_items(items),
      m_startDialog(startDialog) {}

void TMainTurns::PlayMove(const TFaceletRef& release, const TFaceletRef& press, TMove move) {
    GameState.UndoCube = GameState.Cube;
    const bool turned = ::DoMove(release, press, move);
    m_record.NoteAttempt(turned); // counted before the solved test, which may end the game
    if (turned) {
        ::AnimateMove(GameState.LastMove, m_screen);
        m_screen.PaintCube();
    }
    // Whether or not a layer turned.
    if (IsSolved())
        Congratulate();
    m_items.Undo->setEnabled(true);
}

void TMainTurns::PlaySideTurn(TSeenSide seen, bool clockwise) {
    PlayMove(TFaceletRef{}, TFaceletRef{}, SideTurn(ViewSides().SideAt(seen), clockwise));
    if (Application && Application->Terminated())
        return; // the won game's start dialog ended the program
    m_speech.Announce(SideTurnedText(seen, clockwise));
}

void TMainTurns::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (GameState.CubeReady)
        GameState.PickDown = HitTest(X, Y); // in every mode
}

void TMainTurns::FormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (!GameState.CubeReady || Checked(m_items.MoveWindow) || Checked(m_items.TurnView))
        return;
    GameState.PickUp = HitTest(X, Y);
    if (GameState.PickUp.Z == 0 || GameState.PickDown.Facelet == GameState.PickUp.Facelet ||
        GameState.PickDown.Z == 0)
        return;

    PlayMove(GameState.PickUp, GameState.PickDown, 0);
    GameState.PickUp.Z = 0;
    GameState.PickDown.Z = 0;
}

void TMainTurns::Congratulate() {
    m_congratulated = true;
    Application->SetTitle(QString::fromStdString(GameState.TitleText));
    const QString result = m_record.RecordWin();
    ShowMessage(
        CongratulationText(GameState.Difficulty, QString::fromStdString(GameState.TitleText)));
    m_speech.Announce(result); // said once the congratulation is closed
    m_startDialog->ShowModal();
}
