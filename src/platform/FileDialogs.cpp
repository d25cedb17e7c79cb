// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

TFileDialog::TFileDialog(QWidget* owner, Mode mode, QString title, QString filter,
                         QString defaultSuffix)
    : m_owner(owner), m_mode(mode), m_title(std::move(title)), m_filter(std::move(filter)),
      m_defaultSuffix(std::move(defaultSuffix)) {}

bool TFileDialog::Execute() {
    if (m_answer) {
        const std::optional<QString> answer = m_answer();
        if (!answer)
            return false;
        m_fileName = *answer;
        return true;
    }
    // Qt's own dialog: the same everywhere, with or without a desktop portal.
    QFileDialog dialog(m_owner, QString(), m_folder.isEmpty() ? QDir::homePath() : m_folder,
                       m_filter);
    dialog.setObjectName(m_mode == Mode::Open ? "OpenDialog1" : "SaveDialog1");
    dialog.setWindowTitle(m_title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // As designed: the save dialog does not ask before replacing a file, and the open dialog
    // takes the name of a file that does not exist (opening it then fails).
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(m_mode == Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (m_mode == Mode::Save)
        dialog.setDefaultSuffix(m_defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    m_fileName = dialog.selectedFiles().constFirst();
    // A name typed without extension opens the file of that name if there is one.
    if (m_mode == Mode::Open && !QFileInfo::exists(m_fileName) &&
        QFileInfo(m_fileName).suffix().isEmpty())
        m_fileName += '.' + m_defaultSuffix;
    m_folder = QFileInfo(m_fileName).absolutePath();
    return true;
}
