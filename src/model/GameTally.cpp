// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "model/GameTally.h"

#include <chrono>
#include <utility>

// Counts a game's steps by kind and times them from the first step. The clock is read when that
// step is counted and again at each Elapsed call, so no timer runs; Restart clears both counts and
// start.
std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TGameTally::TGameTally(TClock clock) : m_clock(std::move(clock)) {}

void TGameTally::Restart() {
    m_count = TMoveCount{};
    m_started = false;
    m_start = 0;
}

void TGameTally::Count(TStepKind kind) {
    if (!m_started) {
        m_started = true;
        m_start = m_clock();
    }
    switch (kind) {
    case TStepKind::Turn:
        ++m_count.Turns;
        break;
    case TStepKind::Undo:
        ++m_count.Undos;
        break;
    case TStepKind::Redo:
        ++m_count.Redos;
        break;
    }
}

// A first step at 5000 and a clock now at 7500 give 2500.
std::int64_t TGameTally::Elapsed() const {
    return m_started ? m_clock() - m_start : 0;
}
