// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/NoDisplay.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void OnStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("VOLTRIX : aucun affichage n'a pu être ouvert (vérifiez DISPLAY ou "
                   "WAYLAND_DISPLAY).\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The platform's own reasons come before its fatal message; the line above says it all.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

TNoDisplayExit::TNoDisplayExit() : m_previous(qInstallMessageHandler(OnStartupMessage)) {}

TNoDisplayExit::~TNoDisplayExit() {
    qInstallMessageHandler(m_previous);
}
