// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// Every frame follows from the game state alone: after each step of play sequences the
// painted frame shows at each visible sticker's centre the colour the tests' own painter gives,
// and is the frame a fresh game paints from the saved record.
#include "PlayFixture.h"

#include "../reference/ReferencePicture.h"
#include "model/GameState.h"
#include "model/Random.h"
#include "platform/MenuItems.h"
#include "platform/QtCanvas.h"
#include "render/Painting.h"
#include "render/StartUp.h"
#include "render/Visibility.h"
#include "storage/SavedCube.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <random>
#include <vector>

namespace {

// The frame a new game paints once it has loaded the record of the current state; the state
// in play is kept aside meanwhile and put back.
QImage FreshFrame() {
    // The whole state is copied because loading and painting below work on the global one.
    const TGameState kept = GameState;
    TSavedCubeBytes image{};
    // The record holds just the cube, its box and the difficulty. If a frame depended on anything
    // else left over from play, the fresh frame would differ from the one on screen.
    WriteSavedCube(TSavedCube{GameState.Cube, GameState.CubeBox, GameState.Difficulty}, image);
    // Starting afresh before the load clears what the record does not carry.
    StartFreshCube();
    // A true result means the record was refused.
    if (ApplySavedCube(image))
        qFatal("the record of a state in play was refused");
    Form1->ProjectCubeBox();
    TQtCanvas canvas(Form1->Frame().deviceIndependentSize().toSize(), 1);
    PaintCube(canvas, Form1->width(), Form1->height());
    QImage frame = canvas.Image().copy();
    // Put back before returning, so that the next step of the sequence goes on from the state in
    // play.
    GameState = kept;
    return frame;
}

TColor ColorOf(QRgb pixel) {
    // A fully transparent pixel has no colour of its own and is read as white.
    if (qAlpha(pixel) == 0)
        return 0xFFFFFF;
    // Red goes into the low byte, so an opaque blue pixel becomes 0xFF0000.
    return static_cast<TColor>(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16);
}

} // namespace

// Drives the game through its forms and calls CheckFrame after each step. The helpers below leave
// the modes they enter and close the dialogs they open, so that steps can follow one another in
// any order.
class PictureFromStateTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateGameRecordingBoxes(boxes);
        ShowMainWindow();
        QVERIFY(folder.isValid());
    }
    void cleanup() { DestroyGameRecordingBoxes(boxes); }

    // The sequence a player met: the view spun, then a new cube at difficulty 0.
    void newCubeAfterAutomaticRotation() {
        CheckFrame("start");
        AutomaticRotation(10);
        CheckFrame("after the rotation");
        NewCube(0);
        CheckFrame("the new cube");
        // At difficulty 0 the new cube is unturned, so its frame must equal the very first one.
        // That also requires the view to be back where it started after the ten ticks.
        QCOMPARE(Form1->Frame(), FirstFrame());
    }

    void randomSequences_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void randomSequences() {
        QFETCH(unsigned, seed);
        // The generator's output is fixed by the C++ standard, and the plain remainder in below()
        // gives 0 to n - 1 for a positive n. A seed thus yields the same draws with any standard
        // library.
        std::mt19937 pick(seed);
        auto below = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
        Form3->CheckBox2->setChecked(false); // tilts are checked once, below
        const std::string saved = folder.filePath(QString("seed%1.vx3").arg(seed)).toStdString();
        bool haveSaved = false;
        for (int step = 0; step < 60; ++step) {
            const int kind = below(9);
            QString what;
            switch (kind) {
            case 0:
                what = "automatic rotation";
                AutomaticRotation(1 + below(20));
                break;
            case 1:
                what = "manual rotation";
                ManualRotation(below(61) - 30, below(61) - 30);
                break;
            case 2:
                what = "size";
                Form3->TrackBar1->setValue(below(21));
                break;
            case 3:
                what = "new cube";
                // About half of the new cubes are unturned; the others get difficulty 1 or 2,
                // where a random turn may well solve them.
                NewCube(below(2) == 0 ? 0 : 1 + below(2));
                break;
            case 4:
                what = "undo";
                if (Form1->Annuller1->isEnabled())
                    Form1->Annuller1->trigger();
                break;
            case 5:
                what = "save";
                // The dialog is answered with the seed's own path. A later save overwrites the
                // file, so a load brings back the latest one.
                Form1->SaveDialog1.SetAnswerForTests([saved] { return saved; });
                Form1->SaveCube();
                haveSaved = true;
                break;
            case 6:
                what = "load";
                // Before the first save there is nothing to load; the step then changes nothing,
                // but its frame is still checked.
                if (haveSaved) {
                    Form1->OpenDialog1.SetAnswerForTests([saved] { return saved; });
                    QVERIFY(Form1->LoadCube());
                }
                break;
            case 7:
                what = "hidden and shown";
                Form1->hide();
                Form1->show();
                QVERIFY(QTest::qWaitForWindowExposed(Form1));
                break;
            default:
                what = "turn";
                // About one turn in four is animated, to show that no tilt remains in the frame
                // afterwards.
                Form3->CheckBox2->setChecked(below(4) == 0);
                Turn(below(54) + 1, below(54) + 1);
                break;
            }
            // Lets pending events run, so that repaints they ask for are done before the frame is
            // read.
            QTest::qWait(0);
            CheckFrame(QString("step %1 (%2)").arg(step).arg(what));
            // QFAIL inside CheckFrame leaves only that function, so the loop has to notice the
            // failure and stop by itself.
            if (QTest::currentTestFailed())
                return;
        }
        // Won games leave congratulation boxes, which are fine; the last box must not be an error.
        QVERIFY(boxes.empty() || boxes.back().kind != MessageKind::Error);
    }

private:
    void CheckFrame(const QString& step) {
        const QImage& frame = Form1->Frame();
        const std::vector<reference::Quad> quads =
            reference::FilledFaces(GameState.Cube, reference::SidesFacing(GameState.CubeBox));
        int checked = 0;
        for (const reference::Quad& q : quads) {
            // Facelet 0 marks a face without a sticker.
            if (q.facelet == 0)
                continue;
            int x = 0, y = 0;
            reference::Centre(q, x, y);
            // The colour is looked up among all the quads, not taken from this one, because
            // another face may cover the sticker's centre.
            const std::optional<TColor> expected = reference::ColorAt(quads, x, y);
            if (!expected || !frame.rect().contains(x, y))
                continue;
            ++checked;
            const TColor shown = ColorOf(frame.pixel(x, y));
            if (shown != *expected)
                QFAIL(qPrintable(QString("%1: sticker %2 at (%3, %4) shows %5, not %6")
                                     .arg(step)
                                     .arg(q.facelet)
                                     .arg(x)
                                     .arg(y)
                                     .arg(shown, 6, 16, QChar('0'))
                                     .arg(*expected, 6, 16, QChar('0'))));
        }
        // Skipped stickers are not counted. The lower limit of nine, as many as one full side has,
        // keeps a nearly empty picture from passing.
        if (checked < 9)
            QFAIL(qPrintable(
                QString("%1: only %2 stickers could be checked").arg(step).arg(checked)));
        if (FreshFrame() != frame)
            QFAIL(qPrintable(step + ": a fresh game paints this state otherwise"));
        if (Form1->Shape() != OpaquePixels(frame))
            QFAIL(qPrintable(step + ": the window's shape is not the painted cube"));
    }

    // The frame's opaque pixels, one run per row and stretch.
    static QRegion OpaquePixels(const QImage& frame) {
        // QRegion::setRects wants rectangles sorted by row and then from left to right, neither
        // overlapping nor touching sideways. Scanning row by row gives that order, and a run ends
        // only at a transparent pixel or the edge.
        std::vector<QRect> runs;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width();) {
                int end = x;
                while (end < frame.width() && qAlpha(frame.pixel(end, y)) != 0)
                    ++end;
                if (end > x)
                    runs.emplace_back(x, y, end - x, 1);
                // The pixel at end is transparent or past the edge, so it can be skipped. With
                // pixels 3 to 5 opaque, the run starts at 3 with width 3 and the scan resumes at
                // 7.
                x = end + 1;
            }
        QRegion region;
        region.setRects(runs.data(), static_cast<int>(runs.size()));
        return region;
    }

    QImage FirstFrame() {
        const TGameState kept = GameState;
        StartFreshCube();
        TQtCanvas canvas(QSize(Form1->width(), Form1->height()), 1);
        PaintCube(canvas, Form1->width(), Form1->height());
        QImage frame = canvas.Image().copy();
        GameState = kept;
        return frame;
    }

    void AutomaticRotation(int ticks) {
        Form1->automatiqueClick();
        // The timer's handler is called directly, which gives an exact number of ticks without
        // waiting. The click handler switches the rotation on before and off after.
        for (int i = 0; i < ticks; ++i)
            Form1->Timer1Timer();
        Form1->automatiqueClick();
    }

    void ManualRotation(int dx, int dy) {
        Form1->pivoterall1Click();
        const QPoint from = StickerCentre(44);
        QTest::mousePress(Form1, Qt::LeftButton, {}, from);
        // The way is covered in two moves, each turning the view by its distance from the last
        // position. For dx = -7 these are -3 and -4, so rounding the half loses nothing.
        QTest::mouseMove(Form1, from + QPoint(dx / 2, dy / 2));
        QTest::mouseMove(Form1, from + QPoint(dx, dy));
        QTest::mouseRelease(Form1, Qt::LeftButton, {}, from + QPoint(dx, dy));
        // Leaves the mode again; otherwise the drags of later turns would rotate the view.
        Form1->pivoterall1Click();
    }

    void NewCube(int difficulty) {
        Form3->ScrollBar1->setValue(difficulty);
        // The answer is prepared first, because the start dialog is modal and has to be answered
        // while the menu handler is still running.
        WhenModal(
            Form2, [] { Form2->Button1->click(); }, false);
        Form1->Fichier1Click();
    }

    void Turn(int from, int to) {
        const QPoint a = StickerCentre(from), b = StickerCentre(to);
        // Depending on size and view, a sticker's centre can lie outside the window; such a pair
        // is left out.
        if (!Form1->rect().contains(a) || !Form1->rect().contains(b))
            return;
        // A solved cube: the congratulation, then the start dialog, closed.
        QPointer<QTimer> solved = WhenModal(Form2, [] {});
        Drag(a, b);
        // If the turn solved nothing, the timer is still waiting and would close the next start
        // dialog. If it is already gone, the QPointer is null and the delete does nothing.
        delete solved;
    }

    std::vector<ShownBox> boxes;
    // Shared by the seeds, which use separate file names; the folder is removed along with the
    // test object.
    QTemporaryDir folder;
};

QTEST_MAIN(PictureFromStateTest)
#include "PictureFromStateTest.moc"
