// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/FrameShape.h"
#include "platform/QtCanvas.h"
#include "render/Animation.h"
#include "render/StickerCursor.h"
#include "ui/Unit1KeyMarks.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <functional>
#include <vector>

class QPaintEvent;
class QTimer;
class QWidget;
class TMainSpeech;

// What the main window shows: the cube with the marks over it (the keyboard's cursor and
// pick, the count and time, a hint's layer), put on screen at once and cut to its painted
// pixels; and the pauses of the turns' animation. It calls only the speech below it.
class TMainScreen : public TAnimationHost {
public:
    TMainScreen(QWidget& window, TKeyMarks& marks, TMainSpeech& speech, QSize clientSize);

    // Clears the window and paints the cube; the frame is on screen when it returns.
    void PaintCube() override;
    // Shows the canvas on screen now, also outside a paint event, and cuts the window to its
    // painted pixels.
    void Present();

    TQtCanvas& Canvas() { return m_canvas; }
    const QImage& Frame() const { return m_canvas.Image(); }
    const QRegion& Shape() const { return m_mask; }

    // The window's events: before it is first shown, a native event, a paint event (true for
    // the first exposure).
    void Shown();
    void NoticeNative(const QByteArray& eventType, void* message);
    bool Paint(QPaintEvent* e);
    // Whether the window has been on screen yet, and whether it shows now.
    bool Exposed() const { return m_exposed; }
    bool Visible() const;

    // The pick ends with its news: by Escape, the same sticker again, a mouse press, or its
    // side turned away.
    void DropKeyPick(const QString& news);
    // The keyboard's cursor hides (the mouse moved).
    void HideKeyCursor();
    // The count and time over the window until the next input or a few seconds; empty when
    // hidden.
    void ShowTally(const QString& text);
    void HideTally();
    QString TallyShown() const { return m_tallyShown; }
    // The side whose layer a hint outlines, 0 for none.
    void ShowHintSide(int side);
    int HintSide() const { return m_hintSide; }

    // Every pause of the game: the GUI thread blocked, nothing handled meanwhile.
    void Sleep(int milliseconds) override;
    using PauseSeam = std::function<void(int milliseconds)>;
    void SetPause(PauseSeam pause) { m_pause = std::move(pause); }
    // Whether turns are shown tilted, as the options dialog says.
    bool AnimationEnabled() override { return m_animationOn; }
    void SetAnimation(bool on) { m_animationOn = on; }

private:
    // Cuts the window to the painted pixels, so that white is see-through and click-through
    // with or without a compositor; the new shape goes to the window with the next frame.
    void UpdateMask();
    void SendMask();
    void PaintKeyMarks();
    void PaintTally();
    void PaintHintMarks();

    QWidget& m_window;
    TKeyMarks& m_marks;
    TMainSpeech& m_speech;
    TQtCanvas m_canvas;
    QRegion m_mask;
    bool m_maskSent = true;
    TFrameShape m_frameShape;
    QRect m_shownBounds; // painted bounds of the frame on screen
    std::vector<QRect> m_maskRuns;
    std::vector<TStickerSpot> m_spots; // reused from frame to frame
    bool m_platformHasMasks = true;
    bool m_presenting = false;
    bool m_exposed = false;
    bool m_inPaintEvent = false;
    QString m_tallyShown;
    QTimer* m_tallyTimer = nullptr;
    int m_hintSide = 0;
    PauseSeam m_pause;
    bool m_animationOn = false; // no options dialog yet: no animation
};
