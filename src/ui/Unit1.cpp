// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "model/Construction.h"
#include "model/GameState.h"
#include "model/Turns.h"
#include "platform/Application.h"
#include "platform/BitmapRows.h"
#include "platform/MessageBox.h"
#include "platform/Sleep.h"
#include "platform/WindowMask.h"
#include "render/Painting.h"
#include "render/StartUp.h"
#include "render/Visibility.h"
#include "storage/SavedCube.h"
#include "storage/TitlePicture.h"
#include "ui/StartupError.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <vector>

namespace {

constexpr int DesignLeft = 348;
constexpr int DesignTop = 129;
constexpr int DesignClientWidth = 482;
constexpr int DesignClientHeight = 453;

// The start picture read straight from its rows, which the title's check has vouched for: an
// image reader would first look through Qt's image plug-ins. Null when the file is not one.
QImage StartPictureImage(const QByteArray& file) {
    const std::uint8_t* rows =
        StartPicturePixels(reinterpret_cast<const std::uint8_t*>(file.constData()),
                           static_cast<std::size_t>(file.size()));
    return rows ? BottomUpBgrImage(rows, StartPictureWidth, StartPictureHeight) : QImage();
}

} // namespace

TForm1::TForm1(const QByteArray& picture)
    : TForm(DesignLeft, DesignTop, DesignClientWidth, DesignClientHeight,
            Qt::Window | Qt::FramelessWindowHint),
      OpenDialog1(this, TFileDialog::Mode::Open, OpenDialogTitle(), CubeFileFilter(), "vx3"),
      SaveDialog1(this, TFileDialog::Mode::Save, SaveDialogTitle(), CubeFileFilter(), "vx3"),
      m_pictureFile(picture),
      m_canvas(QSize(DesignClientWidth, DesignClientHeight), devicePixelRatioF()) {
    setObjectName("Form1");
    setAccessibleName(MainWindowNames().Form1);
    setAccessibleDescription(ShortDescriptionText());
    setAttribute(Qt::WA_TranslucentBackground);
    // The offscreen platform of the tests has no window shapes.
    m_platformHasMasks = QGuiApplication::platformName() != QLatin1String("offscreen");
    setAutoFillBackground(false);

    m_picture = StartPictureImage(m_pictureFile);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(MainWindowNames().Image1);
    Image1->setGeometry(128, 96, 129, 153);
    Image1->setPixmap(QPixmap::fromImage(m_picture));
    Image1->setVisible(false);
    setMouseTracking(true); // moves without a button show the hand over stickers
    CreatePopupMenu();
    CreateTimer();
    QApplication::instance()->installEventFilter(&m_mouseWatcher); // hides the key cursor

    FormCreate();
}

QByteArray TForm1::EmbeddedPicture() {
    QFile file(":/voltrix/start_picture.bmp");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TForm1::FormCreate() {
    LoadTitle();
    Application->SetTitle(QString::fromStdString(TitleText));

    // The whole window in the back colour, outline and inside.
    m_canvas.SetFillColor(BackColor);
    m_canvas.SetPenColor(BackColor);
    m_canvas.Rectangle(0, 0, width(), height());
    m_canvas.SetPenColor(BlackColor);

    StartUpCube();
    PaintCube();
}

void TForm1::LoadTitle() {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_pictureFile.constData());
    std::string title;
    TStorageError error =
        ReadTitlePicture(bytes, static_cast<std::size_t>(m_pictureFile.size()), title);
    if (!error && m_picture.isNull())
        error = PictureFailure(PictureProblem::Undecodable);
    if (error)
        throw StartupError(StorageErrorText(error).toStdString());
    TitleText = title;
}

void TForm1::BuildCube() {
    ::BuildCube();
}

void TForm1::ResizeCubeTo(int sliderPosition) {
    ResizeCube(sliderPosition);
    ProjectCubeBox();
    PaintCube();
}

void TForm1::SetDifficulty(int turns) {
    Difficulty = static_cast<Byte>(turns);
}

void TForm1::ProjectCubeBox() {
    ::ProjectCubeBox();
}

bool TForm1::DoMove(const TFaceletRef& release, const TFaceletRef& press, TMove move) {
    return ::DoMove(release, press, move);
}

void TForm1::PaintCube() {
    if (!CubeReady)
        return;
    ::PaintCube(m_canvas, width(), height());
    PaintKeyMarks();
    PaintTally();
    PaintHintMarks();
    Present();
}

void TForm1::FormPaint() {
    PaintCube();
}

void TForm1::AnimateMove(TMove move) {
    ::AnimateMove(move, *this);
}

bool TForm1::AnimationEnabled() {
    return m_animationOn;
}

void TForm1::SetDialogs(TForm* start, TForm* options) {
    m_startDialog = start;
    m_optionsDialog = options;
}

void TForm1::SetAnimation(bool on) {
    m_animationOn = on;
}

void TForm1::Sleep(int milliseconds) {
    if (m_pause)
        m_pause(milliseconds);
    else
        ::Sleep(milliseconds);
}

void TForm1::FormActivate() {
    TellWaitingNews();
    // The start dialog opens over the painted cube: an activation that comes before the
    // window is first on screen leaves it to the first exposure.
    if (FirstActivation && m_startDialog && m_exposed) {
        m_startDialog->ShowModal();
        FirstActivation = false;
    }
}

void TForm1::Present() {
    UpdateMask();
    // Before the first exposure there is nothing to show; inside a paint event the frame
    // is shown when the event draws it.
    if (!m_exposed || m_inPaintEvent)
        return;
    // repaint(), not update(): the frame must be on screen before a blocking pause.
    const QRect changed = m_shownBounds | m_canvas.PaintedBounds();
    m_presenting = true;
    repaint(changed);
    m_presenting = false;
}

void TForm1::UpdateMask() {
    QRegion region = OpaqueRegion(m_canvas.Image(), m_canvas.PaintedBounds(), m_maskRuns);
    if (region.isEmpty())
        region = QRegion(0, 0, 1, 1); // an empty mask would show the whole window
    if (region != m_mask) {
        m_mask = region;
        m_maskSent = false;
    }
}

void TForm1::SendMask() {
    // The window's mask, not the widget's: Qt would clip the frame's painting to a widget mask,
    // which must change only once the frame is painted.
    if (!m_platformHasMasks || m_maskSent || !windowHandle())
        return;
    windowHandle()->setMask(m_mask);
    m_frameShape.Copy(windowHandle());
    m_maskSent = true;
}

bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    m_frameShape.Notice(windowHandle(), eventType, message);
    return TForm::nativeEvent(eventType, message, result);
}

void TForm1::showEvent(QShowEvent* e) {
    TForm::showEvent(e);
    SendMask(); // before the window is first on screen
}

void TForm1::paintEvent(QPaintEvent* e) {
    const bool firstExposure = !m_exposed;
    m_exposed = true;
    m_inPaintEvent = true;
    const QRegion shapeBefore = m_mask;
    if (devicePixelRatioF() != m_canvas.DevicePixelRatio()) {
        m_canvas.SetDevicePixelRatio(devicePixelRatioF()); // moved to another screen
        FormPaint();
    } else if (!m_presenting) {
        FormPaint();
    }
    QPainter painter(this);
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
            update(missed);
    }

    if (firstExposure) {
        // Without a window manager the window is never activated, and with one the
        // activation may come first: open the start dialog now that the cube is on screen,
        // unless an activation has already done it.
        QTimer::singleShot(0, this, [this] {
            if (FirstActivation && isEnabled() && m_startDialog)
                FormActivate();
        });
    }
}

void TForm1::closeEvent(QCloseEvent* e) {
    e->accept();
    Application->Terminate();
}
