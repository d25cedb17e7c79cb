// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Hints from the solver: H names the next move of a short solution and outlines its layer,
// Shift+H makes it, Ctrl+H plays the whole solution move by move from a timer, so that any
// key or click gets through and stops it. The solver's tables are built on first use, and
// every solution is searched, off the GUI thread.
#include "ui/Unit1Hints.h"

#include "model/GameState.h"
#include "model/SideAxes.h"
#include "platform/Application.h"
#include "platform/MenuItems.h"
#include "render/ViewSides.h"
#include "solver/Solver.h"
#include "ui/Unit1Screen.h"
#include "ui/Unit1Speech.h"
#include "ui/Unit1Turns.h"
#include "ui/texts/AnnouncedTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QAction>
#include <QTimer>

#include <array>
#include <chrono>
#include <future>
#include <memory>

namespace {

using TTables = std::shared_ptr<const solver::TSolverTables>;

// The pause between two moves of a solution played whole.
constexpr int PlayStepMilliseconds = 150;
constexpr int PollMilliseconds = 10;

// The cube as the solver reads it, with its centres' colours: equal keys, same solution.
struct TCubeKey {
    solver::TCubieCube Pieces;
    std::array<TColor, 7> Centres{};
    bool operator==(const TCubeKey&) const = default;
};

TCubeKey KeyOf(const TCubeArray& cube, solver::TCubeFault& fault) {
    TCubeKey key;
    key.Pieces = solver::ReadCube(cube, fault);
    for (int s = 1; s <= 6; ++s)
        key.Centres[s] = MiddleColour(cube, s);
    return key;
}

} // namespace

// What the hint keys keep between two presses.
class TMainHints::TState {
public:
    using Ask = TMainHints::TAsk;

    std::shared_future<TTables> Tables;
    std::future<solver::TSolution> Job;
    TCubeKey JobKey;
    Ask Pending = Ask::None;
    // The solution planned, and the cube before each of its moves.
    std::vector<solver::TSideTurn> Plan;
    std::vector<TCubeKey> Keys;
    bool Playing = false;
    QTimer Poll;
    QTimer PlayTimer;

    // Where the cube stands in the plan: the index of its next move, or -1.
    int StepOf(const TCubeKey& key) const {
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key)
                return static_cast<int>(i);
        return -1;
    }

    void Install(const TCubeKey& start, std::vector<solver::TSideTurn> turns) {
        Plan = std::move(turns);
        Keys.assign(1, start);
        for (const solver::TSideTurn& t : Plan) {
            TCubeKey next = Keys.back();
            next.Pieces = solver::Moved(next.Pieces, 3 * (t.Side - 1) + (t.Clockwise ? 0 : 2));
            Keys.push_back(next);
        }
    }
};

TMainHints::TMainHints(TMainScreen& screen, TMainSpeech& speech, TMainTurns& turns,
                       const QAction* moveWindow, const QAction* turnView)
    : m_screen(screen), m_speech(speech), m_turns(turns), m_moveWindow(moveWindow),
      m_turnView(turnView) {}

TMainHints::~TMainHints() = default;

bool TMainHints::Playing() const {
    return m_state && m_state->Playing;
}

bool TMainHints::HintKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!GameState.CubeReady)
        return false;
    if (m_state && m_state->Playing) {
        EndHint();
        m_speech.Announce(PlayStoppedText());
        return true;
    }
    EndHint();
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const Qt::KeyboardModifiers other = modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier);
    if (key != Qt::Key_H || other != Qt::NoModifier || (shift && control) || Checked(m_turnView) ||
        Checked(m_moveWindow)) {
        if (m_state)
            m_state->Pending = TAsk::None; // another key: a late answer is not wanted
        return false;
    }
    AskHint(control ? TAsk::Play : shift ? TAsk::Step : TAsk::Hint);
    return true;
}

void TMainHints::EndHint() {
    if (!m_state)
        return;
    m_state->Playing = false;
    m_state->PlayTimer.stop();
    if (m_screen.HintSide() != 0) {
        m_screen.ShowHintSide(0);
        if (m_screen.Visible())
            m_screen.PaintCube();
    }
}

void TMainHints::AskHint(TAsk ask) {
    if (!m_state) {
        m_state = std::make_unique<TState>();
        m_state->Poll.setInterval(PollMilliseconds);
        QObject::connect(&m_state->Poll, &QTimer::timeout, &m_state->Poll,
                         [this] { HintJobDone(); });
        m_state->PlayTimer.setSingleShot(true);
        m_state->PlayTimer.setInterval(PlayStepMilliseconds);
        QObject::connect(&m_state->PlayTimer, &QTimer::timeout, &m_state->PlayTimer,
                         [this] { PlayHintStep(); });
    }
    TState& h = *m_state;
    solver::TCubeFault fault;
    const TCubeKey key = KeyOf(GameState.Cube, fault);
    if (fault != solver::TCubeFault::None) {
        m_speech.Announce(UnsolvableText(static_cast<int>(fault)));
        return;
    }
    if (key.Pieces == solver::SolvedCubie()) {
        m_speech.Announce(SolvedHintText());
        return;
    }
    if (const int step = h.StepOf(key); step >= 0 && step < static_cast<int>(h.Plan.size())) {
        AnswerHint(ask, step);
        return;
    }
    if (h.Poll.isActive()) {
        h.Pending = ask; // a search runs: its answer comes
        return;
    }
    if (!h.Tables.valid())
        h.Tables = std::async(std::launch::async, [] {
                       return std::make_shared<const solver::TSolverTables>();
                   }).share();
    const bool ready = h.Tables.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    h.Job = std::async(std::launch::async, [tables = h.Tables, cube = GameState.Cube] {
        return solver::SolveCube(cube, *tables.get());
    });
    h.JobKey = key;
    h.Pending = ask;
    h.Poll.start();
    if (!ready)
        m_speech.Announce(HintWaitText());
}

void TMainHints::HintJobDone() {
    TState& h = *m_state;
    if (!h.Job.valid() || h.Job.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    h.Poll.stop();
    solver::TSolution solution = h.Job.get();
    h.Install(h.JobKey, std::move(solution.Turns));
    const TAsk ask = h.Pending;
    h.Pending = TAsk::None;
    if (ask != TAsk::None)
        AskHint(ask); // the cube may have changed meanwhile: asked again
}

void TMainHints::AnswerHint(TAsk ask, int step) {
    TState& h = *m_state;
    const solver::TSideTurn turn = h.Plan[step];
    switch (ask) {
    case TAsk::Hint:
        m_screen.ShowHintSide(turn.Side);
        m_screen.PaintCube();
        m_speech.Announce(HintText(ViewSides().SeenAs(turn.Side), turn.Clockwise,
                                   MiddleColour(GameState.Cube, turn.Side)));
        break;
    case TAsk::Step:
        MakeHintTurn(turn.Side, turn.Clockwise);
        break;
    case TAsk::Play:
        h.Playing = true;
        m_speech.Announce(PlayStartText(static_cast<int>(h.Plan.size()) - step));
        h.PlayTimer.start();
        break;
    case TAsk::None:
        break;
    }
}

void TMainHints::PlayHintStep() {
    TState& h = *m_state;
    if (!h.Playing)
        return;
    solver::TCubeFault fault;
    const int step = h.StepOf(KeyOf(GameState.Cube, fault));
    if (step < 0 || step >= static_cast<int>(h.Plan.size())) {
        h.Playing = false; // off the plan (or solved): nothing more to play
        return;
    }
    // The last move may win the game, whose dialogs run their own event loop.
    if (step + 1 == static_cast<int>(h.Plan.size()))
        h.Playing = false;
    MakeHintTurn(h.Plan[step].Side, h.Plan[step].Clockwise);
    if (h.Playing && !(Application && Application->Terminated()))
        h.PlayTimer.start();
}

void TMainHints::MakeHintTurn(int side, bool clockwise) {
    // The path of a face letter: undo copy, animation, picture, solved test, then the news.
    m_turns.PlaySideTurn(ViewSides().SeenAs(side), clockwise);
}
