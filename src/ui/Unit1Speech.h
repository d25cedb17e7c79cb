// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/SpokenItems.h"
#include "render/StickerCursor.h"
#include "ui/Unit1KeyMarks.h"

#include <QString>

#include <vector>

class QWidget;

// What the main window tells a screen reader: lines said at once or once the window is
// active again, and the sticker under the keyboard's cursor. Every part of the window may
// call it; it calls none of them.
class TMainSpeech {
public:
    TMainSpeech(QWidget& window, const TKeyMarks& marks);

    // Tells a screen reader a line, alone, now.
    void Speak(const QString& line);
    // The focus on a sticker by its number (0: the window), and the line said of it.
    void Focus(int number, const QString& line);
    // A line now if the window has the keys, else once it has them back.
    void Tell(const QString& line);
    // A game begins (news: how): its news and the instructions, once.
    void TellGameStart(const QString& news);
    // The news waiting for the window's activation, if any.
    void TellWaitingNews();
    // The news (may be empty), then the sticker under the cursor (with its pick unless the
    // news just said it).
    void Announce(const QString& news = QString(), bool sayPick = true);
    // What a screen reader was last told.
    QString LastLine() const { return m_spoken.LastLine(); }

private:
    // The sticker's name as a screen reader says it, with its row and column as seen now.
    QString StickerName(const TFaceletRef& sticker, bool sayPick = true) const;
    TSpokenItems::Item SpokenSticker(int number);

    QWidget& m_window;
    const TKeyMarks& m_marks;
    std::vector<TStickerSpot> m_spots; // reused from call to call
    // The stickers as a screen reader finds them, by number.
    TSpokenItems m_spoken;
    QString m_toTell; // news waiting for the window's activation
};
