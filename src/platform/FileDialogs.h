// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

// An open or save dialog for one kind of file: a title, a filter and a default suffix, so that
// a name typed without extension gets it.
class TFileDialog {
public:
    enum class Mode { Open, Save };

    TFileDialog(QWidget* owner, Mode mode, QString title, QString filter, QString defaultSuffix);

    // Shows the dialog; true with FileName set when the user chose a file.
    bool Execute();
    QString FileName() const { return m_fileName; }
    // The chosen file's name as the system spells it.
    std::string FilePath() const { return QFile::encodeName(m_fileName).toStdString(); }

    // For tests: answers in place of the dialog (no value: the user cancelled).
    using Answer = std::function<std::optional<QString>()>;
    void SetAnswerForTests(Answer answer) { m_answer = std::move(answer); }

private:
    QWidget* m_owner;
    Mode m_mode;
    QString m_title;
    QString m_filter;
    QString m_defaultSuffix;
    QString m_fileName;
    QString m_folder;
    Answer m_answer;
};
