// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/NoDisplay.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// The guard alive while the application object is made: the message handler has no other
// way to reach it.
TNoDisplayExit*& Current() {
    static TNoDisplayExit* current = nullptr;
    return current;
}

} // namespace

TNoDisplayExit::TNoDisplayExit() {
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
        std::fputs("VOLTRIX : aucun affichage n'a pu être ouvert (vérifiez DISPLAY ou "
                   "WAYLAND_DISPLAY).\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (TNoDisplayExit* guard = Current())
        guard->m_held.emplace_back(type, text);
}
