// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/NoDisplay.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <unistd.h>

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
    // Libraries below Qt (libwayland) write their reasons to standard error themselves.
    std::fflush(stderr);
    m_said = std::tmpfile();
    if (m_said) {
        m_stderr = ::dup(STDERR_FILENO);
        if (m_stderr < 0 || ::dup2(::fileno(m_said), STDERR_FILENO) < 0) {
            if (m_stderr >= 0)
                ::close(m_stderr);
            m_stderr = -1;
            std::fclose(m_said);
            m_said = nullptr;
        }
    }
}

TNoDisplayExit::~TNoDisplayExit() {
    qInstallMessageHandler(m_previous);
    Current() = nullptr;
    // The display opened: what was said on the way goes out as usual.
    if (m_said) {
        std::fflush(stderr);
        ::dup2(m_stderr, STDERR_FILENO);
        ::close(m_stderr);
        std::rewind(m_said);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_said)) > 0;)
            std::fwrite(buffer, 1, n, stderr);
        std::fclose(m_said);
    }
    const QMessageLogContext context;
    if (m_previous)
        for (const auto& [type, text] : m_held)
            if (!text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
                m_previous(type, context, text);
}

void TNoDisplayExit::OnMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform's reasons, in English, stay unsaid; one French line says it all.
        if (TNoDisplayExit* guard = Current()) {
            const int out = guard->m_stderr >= 0 ? guard->m_stderr : STDERR_FILENO;
            const std::string& line = guard->m_line;
            for (std::size_t done = 0; done < line.size();) {
                const ssize_t n = ::write(out, line.data() + done, line.size() - done);
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
        }
        std::_Exit(1);
    }
    if (TNoDisplayExit* guard = Current())
        guard->m_held.emplace_back(type, text);
}
