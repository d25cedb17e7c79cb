// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/FileDialogs.h"

#include "model/HomeFolder.h"
#include "platform/FileBrowser.h"
#include "platform/FolderListing.h"
#include "platform/ModalKeeper.h"

#include <QApplication>
#include <QStyle>

#include <sys/stat.h>

namespace {

bool Exists(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0;
}

} // namespace

TFileDialog::TFileDialog(QWidget* owner, Mode mode, QString title, QString filter,
                         QString defaultSuffix)
    : m_owner(owner), m_mode(mode), m_title(std::move(title)), m_filter(std::move(filter)),
      m_defaultSuffix(defaultSuffix.toStdString()) {}

bool TFileDialog::Execute() {
    if (m_answer) {
        const std::optional<std::string> answer = m_answer();
        if (!answer)
            return false;
        m_path = *answer;
        return true;
    }
    // Our own dialog, not Qt's: Qt's turns names into text (losing bytes that are not UTF-8)
    // and writes its settings to the home folder.
    if (m_folderIcon.isNull()) {
        QStyle* style = m_owner ? m_owner->style() : QApplication::style();
        m_folderIcon = style->standardIcon(QStyle::SP_DirIcon);
        m_fileIcon = style->standardIcon(QStyle::SP_FileIcon);
    }
    TFileBrowser dialog(m_owner, m_mode == Mode::Save, m_title, m_filter, m_defaultSuffix,
                        m_folder.empty() ? HomeFolder() : m_folder, {m_folderIcon, m_fileIcon});
    dialog.setObjectName(m_mode == Mode::Open ? "OpenDialog1" : "SaveDialog1");
    if (RunModalDialog(dialog) != QDialog::Accepted)
        return false;
    m_path = dialog.Chosen();
    // A name typed without extension gets it; to open, unless a file has that very name. As
    // designed: the save dialog does not ask before replacing a file, and the open dialog
    // takes the name of a file that does not exist (opening it then fails).
    if (!HasSuffix(m_path) && (m_mode == Mode::Save || !Exists(m_path)))
        m_path += "." + m_defaultSuffix;
    m_folder = ParentFolder(m_path);
    return true;
}
