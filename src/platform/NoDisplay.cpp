// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/NoDisplay.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The guard alive while the application object is made: the message handler has no other
// way to reach it.
TNoDisplayExit*& Current() {
    static TNoDisplayExit* current = nullptr;
    return current;
}

} // namespace

TNoDisplayExit::TNoDisplayExit(std::string line) : m_line(std::move(line) + "\n") {
    Current() = this;
    m_previous = qInstallMessageHandler(&TNoDisplayExit::OnMessage);
}

TNoDisplayExit::~TNoDisplayExit() {
    qInstallMessageHandler(m_previous);
    Current() = nullptr;
    // The display opened: what the platform said on the way goes out as usual.
    const QMessageLogContext context;
    if (m_previous)
        for (const auto& [type, text] : m_held)
            m_previous(type, context, text);
}

void TNoDisplayExit::OnMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform's reasons came before, in English; one French line says it all.
        if (TNoDisplayExit* guard = Current())
            std::fputs(guard->m_line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (TNoDisplayExit* guard = Current())
        guard->m_held.emplace_back(type, text);
}
