// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The main window's speech: lines for a screen reader, and the sticker under the keyboard's
// cursor.
#include "ui/Unit1Speech.h"

#include "model/GameState.h"
#include "model/SideAxes.h"
#include "render/StickerGrid.h"
#include "ui/texts/SpokenTexts.h"

#include <QWidget>

TMainSpeech::TMainSpeech(QWidget& window, const TKeyMarks& marks)
    : m_window(window), m_marks(marks),
      m_spoken(&window, 54, [this](int number) { return SpokenSticker(number); }) {}

void TMainSpeech::Speak(const QString& line) {
    m_spoken.Focus(0, line);
}

void TMainSpeech::Focus(int number, const QString& line) {
    m_spoken.Focus(number, line);
}

void TMainSpeech::Tell(const QString& line) {
    // A screen reader follows the focus of the active window only: news told while a dialog
    // is in front waits for the window's activation.
    if (m_window.isActiveWindow() && m_window.isEnabled()) {
        Speak(line);
        return;
    }
    m_toTell = m_toTell.isEmpty() ? line : m_toTell + QChar(' ') + line;
}

void TMainSpeech::TellGameStart(const QString& news) {
    Tell(news + QChar(' ') + InstructionsText());
}

void TMainSpeech::TellWaitingNews() {
    if (m_toTell.isEmpty())
        return;
    const QString line = m_toTell;
    m_toTell.clear();
    Speak(line);
}

void TMainSpeech::Announce(const QString& news, bool sayPick) {
    if (!m_marks.CursorShown || m_marks.Cursor.Z == 0) {
        m_spoken.Focus(0, news);
        return;
    }
    const QString sticker = StickerName(m_marks.Cursor, sayPick);
    m_spoken.Focus(m_marks.Cursor.Facelet, news.isEmpty() ? sticker : news + " " + sticker);
}

QString TMainSpeech::StickerName(const TFaceletRef& s, bool sayPick) const {
    const TGridPlace place = GridPlaceOf(s);
    return StickerText(MiddleColour(GameState.Cube, s.Face), place.Row, place.Column,
                       GameState.Cube[s.Z][s.Y][s.X].Colors[s.Face],
                       sayPick && m_marks.IsPicked(s));
}

TSpokenItems::Item TMainSpeech::SpokenSticker(int number) {
    if (!GameState.CubeReady)
        return {};
    PickableStickers(m_spots, m_window.width(), m_window.height());
    for (const TStickerSpot& s : m_spots)
        if (s.Sticker.Facelet == number)
            return {StickerName(s.Sticker),
                    QRect(s.Rect.Left, s.Rect.Top, s.Rect.Right - s.Rect.Left,
                          s.Rect.Bottom - s.Rect.Top)};
    return {};
}
