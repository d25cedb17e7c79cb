// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

#include <memory>

class QAction;
class TMainScreen;
class TMainSpeech;
class TMainTurns;

// The hint keys: H names the next move of a solution and outlines its layer, Shift+H makes
// it, Ctrl+H plays the whole solution; any key or click ends a hint shown or a solution
// playing. It calls the turns, the screen and the speech below it.
class TMainHints {
public:
    TMainHints(TMainScreen& screen, TMainSpeech& speech, TMainTurns& turns,
               const QAction* moveWindow, const QAction* turnView);
    ~TMainHints();
    TMainHints(const TMainHints&) = delete;
    TMainHints& operator=(const TMainHints&) = delete;

    // true when the key was used.
    bool HintKey(int key, Qt::KeyboardModifiers modifiers);
    // Whether Ctrl+H's solution plays.
    bool Playing() const;
    // A hint shown or a solution playing ends (a key or a click came).
    void EndHint();

private:
    // What was asked, answered once a solution is known.
    enum class TAsk { None, Hint, Step, Play };
    class TState;
    void AskHint(TAsk ask);
    void HintJobDone();
    void AnswerHint(TAsk ask, int step);
    void PlayHintStep();
    void MakeHintTurn(int side, bool clockwise);

    TMainScreen& m_screen;
    TMainSpeech& m_speech;
    TMainTurns& m_turns;
    const QAction* m_moveWindow;
    const QAction* m_turnView;
    std::unique_ptr<TState> m_state; // made at the first hint key
};
