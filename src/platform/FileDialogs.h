// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

// An open or save dialog for one kind of file: a title, a filter and a default suffix, so that
// a name typed without extension gets it. It starts in the home folder, then in the folder of
// the file last chosen.
class TFileDialog {
public:
    enum class Mode { Open, Save };

    TFileDialog(QWidget* owner, Mode mode, QString title, QString filter, QString defaultSuffix);

    // Shows the dialog; true with FilePath set when the user chose a file.
    bool Execute();
    // The chosen file's name as the system spells it: bytes, not always valid text.
    const std::string& FilePath() const { return m_path; }

    // For tests: answers in place of the dialog (no value: the user cancelled).
    using Answer = std::function<std::optional<std::string>()>;
    void SetAnswerForTests(Answer answer) { m_answer = std::move(answer); }

private:
    QWidget* m_owner;
    Mode m_mode;
    QString m_title;
    QString m_filter;
    std::string m_defaultSuffix;
    std::string m_path;
    std::string m_folder;
    // The list's icons, made at the first run and kept for the next ones.
    QIcon m_folderIcon;
    QIcon m_fileIcon;
    Answer m_answer;
};
