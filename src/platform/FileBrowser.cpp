// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/FileBrowser.h"

#include "model/HomeFolder.h"
#include "platform/PlatformTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

bool IsFolderPath(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::string CurrentFolder() {
    std::string folder(4096, '\0');
    while (!::getcwd(folder.data(), folder.size())) {
        if (errno != ERANGE)
            return "/";
        folder.resize(folder.size() * 2);
    }
    folder.resize(std::char_traits<char>::length(folder.c_str()));
    return folder;
}

QPushButton* Button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Enter belongs to the name field and the list, never to a button that has the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

QString ShownName(const std::string& name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

TFileBrowser::TFileBrowser(QWidget* owner, bool saving, const QString& title, const QString& filter,
                           std::string suffix, const std::string& folder, TBrowserIcons icons)
    : QDialog(owner), m_suffix(std::move(suffix)), m_icons(std::move(icons)) {
    setWindowTitle(title);
    const TFileBrowserTexts texts = FileBrowserTexts();
    auto* parent = Button(texts.ParentButton, this);
    auto* home = Button(texts.HomeButton, this);
    m_folderLabel = new QLabel(this);
    m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_list = new QListWidget(this);
    m_list->setAccessibleName(texts.ListName);
    m_name = new QLineEdit(this);
    m_name->setObjectName("fileNameEdit");
    m_name->setAccessibleName(texts.NameFieldName);
    auto* accept = Button(saving ? texts.SaveButton : texts.OpenButton, this);
    auto* cancel = Button(texts.CancelButton, this);

    auto* top = new QHBoxLayout;
    top->addWidget(m_folderLabel, 1);
    top->addWidget(parent);
    top->addWidget(home);
    auto* fields = new QFormLayout;
    fields->addRow(texts.NameLabel, m_name);
    fields->addRow(texts.TypeLabel, new QLabel(filter, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(parent, &QPushButton::clicked, this, [this] { ShowFolder(ParentFolder(m_folder)); });
    connect(home, &QPushButton::clicked, this, [this] { ShowFolder(HomeFolder()); });
    connect(m_list, &QListWidget::itemClicked, this, &TFileBrowser::Pick);
    connect(m_list, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { Pick(item); });
    connect(m_list, &QListWidget::itemActivated, this, &TFileBrowser::Activate);
    connect(m_name, &QLineEdit::returnPressed, this, &TFileBrowser::TakeName);
    connect(accept, &QPushButton::clicked, this, &TFileBrowser::TakeName);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A list that takes the keys says its entry under them, as a move to it would: screen
    // readers else hear the list's size and no name.
    // The list alone, not the dialog: focus moves as the dialog is being destroyed too.
    QListWidget* list = m_list;
    connect(qApp, &QApplication::focusChanged, list, [list](QWidget*, QWidget* now) {
        if (now != list)
            return;
        // After the list's own focus event, which comes once this signal has been handled.
        QTimer::singleShot(0, list, [list] {
            if (!list->hasFocus() || list->currentRow() < 0 || !QAccessible::isActive())
                return;
            QAccessibleEvent event(list, QAccessible::Focus);
            event.setChild(list->currentRow());
            QAccessible::updateAccessibility(&event);
        });
    });

    ShowFolder(folder);
    m_name->setFocus();
}

void TFileBrowser::ShowFolder(const std::string& folder) {
    m_folder = CleanPath(folder.empty() || folder.front() != '/' ? JoinPath(CurrentFolder(), folder)
                                                                 : folder);
    m_entries = ListFolder(m_folder, m_suffix);
    m_picked.clear();
    m_folderLabel->setText(ShownName(m_folder));
    m_list->clear();
    for (const TFolderEntry& entry : m_entries)
        new QListWidgetItem(entry.IsFolder ? m_icons.Folder : m_icons.File,
                            ShownName(entry.Name) + (entry.IsFolder ? "/" : ""), m_list);
    // The first entry current, not picked: a screen reader says it as the list takes the
    // keys, and a list of one entry is heard without a key that could not move.
    if (m_list->count() > 0) {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
}

const TFolderEntry* TFileBrowser::EntryOf(const QListWidgetItem* item) const {
    const int row = item ? m_list->row(item) : -1;
    return row >= 0 && row < static_cast<int>(m_entries.size()) ? &m_entries[row] : nullptr;
}

void TFileBrowser::Pick(QListWidgetItem* item) {
    const TFolderEntry* entry = EntryOf(item);
    if (!entry || entry->IsFolder)
        return;
    m_picked = entry->Name;
    m_pickedShown = ShownName(entry->Name);
    m_name->setText(m_pickedShown);
}

void TFileBrowser::Activate(QListWidgetItem* item) {
    const TFolderEntry* entry = EntryOf(item);
    if (!entry)
        return;
    if (entry->IsFolder) {
        ShowFolder(JoinPath(m_folder, entry->Name));
        return;
    }
    Pick(item);
    TakeName();
}

void TFileBrowser::TakeName() {
    const QString typed = m_name->text();
    if (typed.isEmpty())
        return;
    // The name picked keeps its bytes; a name typed is UTF-8, as the keyboard gives it.
    const std::string name = !m_picked.empty() && typed == m_pickedShown
                                 ? m_picked
                                 : QFile::encodeName(typed).toStdString();
    const std::string path = JoinPath(m_folder, name);
    if (IsFolderPath(path)) {
        ShowFolder(path);
        m_name->clear();
        return;
    }
    m_chosen = path;
    accept();
}
