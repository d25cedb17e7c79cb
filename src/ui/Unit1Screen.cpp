// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The main window's screen: the cube and its marks painted, shown at once, the window cut
// to its painted pixels.
#include "ui/Unit1Screen.h"

#include "model/GameState.h"
#include "model/SideAxes.h"
#include "platform/Sleep.h"
#include "platform/WindowMask.h"
#include "render/Painting.h"
#include "ui/Unit1Speech.h"
#include "ui/texts/SpokenTexts.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// How long the count and time stay over the window when no input comes.
constexpr int TallyShownMilliseconds = 5000;
// Where they show: the window's top left corner, off the cube at its usual sizes.
constexpr int TallyLeft = 4;
constexpr int TallyTop = 4;
constexpr TColor TallyTextColor = 0x00FFFF; // yellow
constexpr TColor TallyBoxColor = BlackColor;

} // namespace

TMainScreen::TMainScreen(QWidget& window, TKeyMarks& marks, TMainSpeech& speech, QSize clientSize)
    : m_window(window), m_marks(marks), m_speech(speech),
      m_canvas(clientSize, window.devicePixelRatioF()) {
    // The offscreen platform of the tests has no window shapes.
    m_platformHasMasks = QGuiApplication::platformName() != QLatin1String("offscreen");
}

void TMainScreen::PaintCube() {
    if (!GameState.CubeReady)
        return;
    ::PaintCube(m_canvas, m_window.width(), m_window.height());
    PaintKeyMarks();
    PaintTally();
    PaintHintMarks();
    Present();
}

void TMainScreen::Present() {
    UpdateMask();
    // Before the first exposure there is nothing to show; inside a paint event the frame
    // is shown when the event draws it.
    if (!m_exposed || m_inPaintEvent)
        return;
    // repaint(), not update(): the frame must be on screen before a blocking pause.
    const QRect changed = m_shownBounds | m_canvas.PaintedBounds();
    m_presenting = true;
    m_window.repaint(changed);
    m_presenting = false;
}

void TMainScreen::UpdateMask() {
    QRegion region = OpaqueRegion(m_canvas.Image(), m_canvas.PaintedBounds(), m_maskRuns);
    if (region.isEmpty())
        region = QRegion(0, 0, 1, 1); // an empty mask would show the whole window
    if (region != m_mask) {
        m_mask = region;
        m_maskSent = false;
    }
}

void TMainScreen::SendMask() {
    // The window's mask, not the widget's: Qt would clip the frame's painting to a widget mask,
    // which must change only once the frame is painted.
    QWindow* handle = m_window.windowHandle();
    if (!m_platformHasMasks || m_maskSent || !handle)
        return;
    handle->setMask(m_mask);
    m_frameShape.Copy(handle);
    m_maskSent = true;
}

void TMainScreen::NoticeNative(const QByteArray& eventType, void* message) {
    m_frameShape.Notice(m_window.windowHandle(), eventType, message);
}

bool TMainScreen::Visible() const {
    return m_window.isVisible();
}

void TMainScreen::Shown() {
    SendMask(); // before the window is first on screen
}

bool TMainScreen::Paint(QPaintEvent* e) {
    const bool firstExposure = !m_exposed;
    m_exposed = true;
    m_inPaintEvent = true;
    const QRegion shapeBefore = m_mask;
    if (m_window.devicePixelRatioF() != m_canvas.DevicePixelRatio()) {
        m_canvas.SetDevicePixelRatio(m_window.devicePixelRatioF()); // moved to another screen
        PaintCube();
    } else if (!m_presenting) {
        PaintCube();
    }
    QPainter painter(&m_window);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), m_canvas.Image());
    painter.end();
    // The shape goes to the server just before the frame that Qt sends once this returns:
    // sent earlier, the screen would show the new shape over the old frame while this paints.
    SendMask();
    m_shownBounds = m_canvas.PaintedBounds();
    m_inPaintEvent = false;
    if (m_mask != shapeBefore) {
        // This event paints only its own region; where the new shape reaches beyond it, the
        // server would be shown what Qt's buffer kept from an earlier frame.
        const QRegion missed = m_mask - e->region();
        if (!missed.isEmpty())
            m_window.update(missed);
    }
    return firstExposure;
}

void TMainScreen::PaintKeyMarks() {
    if (!m_marks.CursorShown && m_marks.Pick.Z == 0)
        return;
    PickableStickers(m_spots, m_window.width(), m_window.height());
    if (m_marks.Pick.Z != 0) {
        if (const std::optional<TStickerSpot> pick = SpotOf(m_spots, m_marks.Pick)) {
            PaintStickerPick(m_canvas, *pick);
        } else {
            // Turned out of sight: a pick the player cannot see would turn nothing later.
            m_marks.Pick = TFaceletRef{};
            m_speech.Announce(KeyPickHiddenText());
        }
    }
    if (m_marks.CursorShown)
        if (const std::optional<TStickerSpot> at = SpotOf(m_spots, m_marks.Cursor))
            PaintStickerCursor(m_canvas, *at);
}

void TMainScreen::DropKeyPick(const QString& news) {
    m_marks.Pick = TFaceletRef{};
    if (Visible())
        PaintCube();
    m_speech.Announce(news);
}

void TMainScreen::HideKeyCursor() {
    if (!m_marks.CursorShown)
        return;
    m_marks.CursorShown = false;
    if (Visible())
        PaintCube();
    m_speech.Focus(0, QString());
}

void TMainScreen::ShowTally(const QString& text) {
    m_tallyShown = text;
    if (!m_tallyTimer) {
        m_tallyTimer = new QTimer(&m_window);
        m_tallyTimer->setObjectName("TallyTimer");
        m_tallyTimer->setSingleShot(true);
        QObject::connect(m_tallyTimer, &QTimer::timeout, m_tallyTimer, [this] { HideTally(); });
    }
    m_tallyTimer->start(TallyShownMilliseconds);
    PaintCube();
}

void TMainScreen::HideTally() {
    if (m_tallyTimer)
        m_tallyTimer->stop();
    if (m_tallyShown.isEmpty())
        return;
    m_tallyShown.clear();
    if (Visible())
        PaintCube();
}

void TMainScreen::PaintTally() {
    if (m_tallyShown.isEmpty())
        return;
    m_canvas.TextBox(TallyLeft, TallyTop, m_tallyShown, TallyTextColor, TallyBoxColor);
}

void TMainScreen::ShowHintSide(int side) {
    m_hintSide = side;
}

void TMainScreen::PaintHintMarks() {
    if (m_hintSide == 0)
        return;
    PickableStickers(m_spots, m_window.width(), m_window.height());
    for (const TStickerSpot& s : m_spots)
        if (InSideLayer(s.Sticker, m_hintSide))
            PaintStickerOutline(m_canvas, s);
}

void TMainScreen::Sleep(int milliseconds) {
    if (m_pause)
        m_pause(milliseconds);
    else
        ::Sleep(milliseconds);
}
