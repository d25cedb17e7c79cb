// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Diagnostics.h"

#include <cstring>

Q_LOGGING_CATEGORY(lcBestResults, "voltrix.results")

namespace {

QtMessageHandler& Previous() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

// Qt's default pattern puts "category: " before every message of a named category; the
// game's notes were printed without it, and stay so unless the user asks for a pattern.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static const bool patterned = !qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN");
    if (!patterned && context.category && std::strncmp(context.category, "voltrix.", 8) == 0) {
        const QMessageLogContext plain(context.file, context.line, context.function, "default");
        Previous()(type, plain, text);
    } else {
        Previous()(type, context, text);
    }
}

} // namespace

void InstallDiagnostics() {
    if (!Previous())
        Previous() = qInstallMessageHandler(&OnMessage);
}

void LogBestResults(const std::string& line) {
    qCWarning(lcBestResults, "%s", line.c_str());
}
