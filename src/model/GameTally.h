// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

// Milliseconds on a clock that never goes back; tests give their own.
using TClock = std::function<std::int64_t()>;
// The system's steady clock.
std::int64_t SteadyMilliseconds();

// The kinds of step a game counts apart.
enum class TStepKind { Turn, Undo, Redo };

struct TMoveCount {
    std::uint32_t Turns = 0; // turns that changed the cube
    std::uint32_t Undos = 0; // steps back, by the history or the undo copy
    std::uint32_t Redos = 0;
    // Every step the player made: what a best result counts.
    std::uint32_t Total() const { return Turns + Undos + Redos; }
    bool operator==(const TMoveCount&) const = default;
};

// A game's move count and its time since the first step.
class TGameTally {
public:
    explicit TGameTally(TClock clock = SteadyMilliseconds);

    // A new game: nothing counted, the time not started.
    void Restart();
    // One step of that kind; the first one starts the time.
    void Count(TStepKind kind);

    const TMoveCount& Moves() const { return m_count; }
    // Milliseconds since the first step; 0 before it.
    std::int64_t Elapsed() const;
    bool Started() const { return m_started; }

private:
    TClock m_clock;
    TMoveCount m_count;
    std::int64_t m_start = 0;
    bool m_started = false;
};
