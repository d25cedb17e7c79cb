// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Hints from the solver: H names the next move of a short solution and outlines its layer,
// Shift+H makes it, Ctrl+H plays the whole solution move by move from a timer, so that any
// key or click gets through and stops it. The solver's tables are built on first use, and
// every solution is searched, off the GUI thread.
#include "ui/Unit1.h"

#include "model/GameState.h"
#include "model/SideAxes.h"
#include "model/Turns.h"
#include "platform/Application.h"
#include "platform/MenuItems.h"
#include "render/StickerCursor.h"
#include "render/ViewSides.h"
#include "solver/Solver.h"
#include "ui/texts/AnnouncedTexts.h"
#include "ui/texts/SpokenTexts.h"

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
class TForm1::THints {
public:
    using Ask = TForm1::THintAsk;

    std::shared_future<TTables> Tables;
    std::future<solver::TSolution> Job;
    TCubeKey JobKey;
    Ask Pending = Ask::None;
    // The solution planned, and the cube before each of its moves.
    std::vector<solver::TSideTurn> Plan;
    std::vector<TCubeKey> Keys;
    int ShownSide = 0; // the layer outlined, 0 for none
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

int TForm1::HintSide() const {
    return m_hints ? m_hints->ShownSide : 0;
}

bool TForm1::HintPlaying() const {
    return m_hints && m_hints->Playing;
}

bool TForm1::HintKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!CubeReady)
        return false;
    if (m_hints && m_hints->Playing) {
        EndHint();
        Announce(PlayStoppedText());
        return true;
    }
    EndHint();
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const Qt::KeyboardModifiers other = modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier);
    if (key != Qt::Key_H || other != Qt::NoModifier || (shift && control) || Checked(pivoterall1) ||
        Checked(deplacercub1)) {
        if (m_hints)
            m_hints->Pending = THintAsk::None; // another key: a late answer is not wanted
        return false;
    }
    AskHint(control ? THintAsk::Play : shift ? THintAsk::Step : THintAsk::Hint);
    return true;
}

void TForm1::EndHint() {
    if (!m_hints)
        return;
    m_hints->Playing = false;
    m_hints->PlayTimer.stop();
    if (m_hints->ShownSide != 0) {
        m_hints->ShownSide = 0;
        if (isVisible())
            PaintCube();
    }
}

void TForm1::AskHint(THintAsk ask) {
    if (!m_hints) {
        m_hints = std::make_shared<THints>();
        m_hints->Poll.setInterval(PollMilliseconds);
        connect(&m_hints->Poll, &QTimer::timeout, this, [this] { HintJobDone(); });
        m_hints->PlayTimer.setSingleShot(true);
        m_hints->PlayTimer.setInterval(PlayStepMilliseconds);
        connect(&m_hints->PlayTimer, &QTimer::timeout, this, [this] { PlayHintStep(); });
    }
    THints& h = *m_hints;
    solver::TCubeFault fault;
    const TCubeKey key = KeyOf(Cube, fault);
    if (fault != solver::TCubeFault::None) {
        Announce(UnsolvableText(static_cast<int>(fault)));
        return;
    }
    if (key.Pieces == solver::SolvedCubie()) {
        Announce(SolvedHintText());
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
    h.Job = std::async(std::launch::async, [tables = h.Tables, cube = Cube] {
        return solver::SolveCube(cube, *tables.get());
    });
    h.JobKey = key;
    h.Pending = ask;
    h.Poll.start();
    if (!ready)
        Announce(HintWaitText());
}

void TForm1::HintJobDone() {
    THints& h = *m_hints;
    if (!h.Job.valid() || h.Job.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    h.Poll.stop();
    solver::TSolution solution = h.Job.get();
    h.Install(h.JobKey, std::move(solution.Turns));
    const THintAsk ask = h.Pending;
    h.Pending = THintAsk::None;
    if (ask != THintAsk::None)
        AskHint(ask); // the cube may have changed meanwhile: asked again
}

void TForm1::AnswerHint(THintAsk ask, int step) {
    THints& h = *m_hints;
    const solver::TSideTurn turn = h.Plan[step];
    switch (ask) {
    case THintAsk::Hint:
        h.ShownSide = turn.Side;
        PaintCube();
        Announce(
            HintText(ViewSides().SeenAs(turn.Side), turn.Clockwise, MiddleColour(Cube, turn.Side)));
        break;
    case THintAsk::Step:
        MakeHintTurn(turn.Side, turn.Clockwise);
        break;
    case THintAsk::Play:
        h.Playing = true;
        Announce(PlayStartText(static_cast<int>(h.Plan.size()) - step));
        h.PlayTimer.start();
        break;
    case THintAsk::None:
        break;
    }
}

void TForm1::PlayHintStep() {
    THints& h = *m_hints;
    if (!h.Playing)
        return;
    solver::TCubeFault fault;
    const int step = h.StepOf(KeyOf(Cube, fault));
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

void TForm1::MakeHintTurn(int side, bool clockwise) {
    // The path of a face letter: undo copy, animation, picture, solved test, then the news.
    const TSeenSide seen = ViewSides().SeenAs(side);
    PlayMove(TFaceletRef{}, TFaceletRef{}, SideTurn(side, clockwise));
    if (Application && Application->Terminated())
        return;
    Announce(SideTurnedText(seen, clockwise));
}

void TForm1::PaintHintMarks() {
    if (!m_hints || m_hints->ShownSide == 0)
        return;
    PickableStickers(m_spots, width(), height());
    for (const TStickerSpot& s : m_spots)
        if (InSideLayer(s.Sticker, m_hints->ShownSide))
            PaintStickerOutline(m_canvas, s);
}
