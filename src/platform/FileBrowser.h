// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FolderListing.h"

#include <QDialog>
#include <QIcon>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The icons of a dialog's list, made once and given to each run: icons made anew each time
// would each leave their pictures in Qt's pixmap cache.
struct TBrowserIcons {
    QIcon Folder;
    QIcon File;
};

// The open and save dialogs' window: a folder's folders and files of one kind, a name to
// type, and names kept as the system's bytes from the listing to the file chosen. It keeps
// nothing between runs.
class TFileBrowser : public QDialog {
    Q_OBJECT
public:
    TFileBrowser(QWidget* owner, bool saving, const QString& title, const QString& filter,
                 std::string suffix, const std::string& folder, TBrowserIcons icons);

    // Once accepted: the path typed or picked, absolute, and not a folder.
    const std::string& Chosen() const { return m_chosen; }
    const std::string& Folder() const { return m_folder; }

    // Shows the folder's entries in place of the current ones.
    void ShowFolder(const std::string& folder);

private:
    void Pick(QListWidgetItem* item);
    void Activate(QListWidgetItem* item);
    void TakeName();
    const TFolderEntry* EntryOf(const QListWidgetItem* item) const;

    std::string m_suffix;
    TBrowserIcons m_icons;
    std::string m_folder;
    std::vector<TFolderEntry> m_entries;
    std::string m_chosen;
    // The entry last picked in the list, whose name the edit shows as long as it is not typed
    // over: its bytes are taken, not the shown text's.
    std::string m_picked;
    QString m_pickedShown;
    QLabel* m_folderLabel;
    QListWidget* m_list;
    QLineEdit* m_name;
};

// A name as the dialog shows it: what is not UTF-8 shown as replacement characters.
QString ShownName(const std::string& name);
