// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/MenuItems.h"

#include <QList>
#include <QSet>

#include <algorithm>

QAction* AddMenuItem(QMenu* menu, QWidget* window, const char* name, const QString& caption,
                     const QKeySequence& shortcut, std::function<void()> handler) {
    auto* item = new QAction(caption, menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(item, &QAction::triggered, item, [item, handler](bool checked) {
        if (item->isCheckable())
            item->setChecked(!checked); // the click itself never toggles the mark
        handler();
    });
    menu->addAction(item);
    if (!shortcut.isEmpty())
        window->addAction(item);
    return item;
}

QAction* AddMenuSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

void SetChecked(QAction* item, bool checked) {
    // Only a checked item is checkable: an unchecked one shows no empty box.
    item->setCheckable(checked);
    item->setChecked(checked);
}

QString Caption(const QAction* item) {
    QString caption = item->text();
    const int marker = caption.indexOf(QLatin1Char('&'));
    if (marker >= 0)
        caption.remove(marker, 1);
    return caption;
}

void AssignAccessKeys(QMenu* menu) {
    // Items with the fewest letters choose first, so that every item can get one.
    QList<QAction*> items;
    for (QAction* item : menu->actions())
        if (!item->isSeparator())
            items.append(item);
    auto letterCount = [](const QAction* item) {
        QSet<QChar> letters;
        for (QChar c : Caption(item))
            if (c.isLetter())
                letters.insert(c.toLower());
        return letters.size();
    };
    std::stable_sort(items.begin(), items.end(), [&](const QAction* a, const QAction* b) {
        return letterCount(a) < letterCount(b);
    });

    QSet<QChar> used;
    for (QAction* item : items) {
        const QString caption = Caption(item);
        int chosen = -1;
        // The first letter of a word that is still free, else any free letter.
        for (int pass = 0; pass < 2 && chosen < 0; ++pass)
            for (int i = 0; i < caption.size() && chosen < 0; ++i) {
                const QChar c = caption[i].toLower();
                const bool wordStart = i == 0 || caption[i - 1].isSpace();
                if (c.isLetter() && !used.contains(c) && (pass == 1 || wordStart))
                    chosen = i;
            }
        if (chosen < 0)
            continue;
        used.insert(caption[chosen].toLower());
        QString text = caption;
        text.insert(chosen, QLatin1Char('&'));
        item->setText(text);
    }
}
