// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QMessageBox;

// The simple message box: modal, centred on the screen, the application title at the call
// as caption, one "OK" button, no icon. A carriage return starts a new line.
void ShowMessage(const QString& text);

// The run time's error box: the same with an error icon.
void ShowErrorBox(const QString& text);

enum class MessageKind { Message, Error };

// Tests answer boxes themselves: while set, each box is made as for the screen, then handed
// to the hook instead of shown.
using MessageHook = std::function<void(MessageKind kind, const QMessageBox& box)>;
