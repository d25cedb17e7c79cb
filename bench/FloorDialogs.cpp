// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "FloorDialogs.h"

#include "platform/BitmapRows.h"
#include "storage/TitlePicture.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

namespace {

// CustomizeWindowHint switches off the default window decorations, so the title bar has just what
// is named here: a title and a close button.
constexpr Qt::WindowFlags DialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The size is in pixels, not points, so the text keeps its proportion to the fixed pixel geometry
// below whatever the screen's DPI.
QFont Font(int pixelHeight, bool bold = false) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// Returns the widget with its own type, so that creating, placing and a further setter fit in one
// expression. The position is relative to the widget's parent.
template <class Widget>
Widget* At(Widget* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A colour square of the options dialog.
class Square : public QWidget {
public:
    Square(QWidget* parent, QColor color) : QWidget(parent) {
        // A plain QWidget does not fill itself from its palette unless this is set; without it the
        // colour below would not show.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, color);
        setPalette(p);
    }
};

} // namespace

// The caller gets the banner to change its text later. The label belongs to the dialog, so the
// pointer is good only as long as the dialog lives.
QDialog* MakeFloorStartDialog(QWidget* owner, const QImage& picture, QLabel*& banner) {
    auto* dialog = new QDialog(owner, DialogFlags);
    dialog->setWindowTitle("VOLTRIX");
    dialog->setFixedSize(129, 277);
    dialog->move(456, 156);
    dialog->setFont(Font(11));
    // Made before the banner because later siblings are stacked on top: the banner's rows 135 to
    // 150 lie inside the picture's 121 to 275.
    auto* image = At(new QLabel(dialog), 0, 121, 129, 155);
    image->setPixmap(QPixmap::fromImage(picture));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner = At(new QLabel(QString::fromUtf8("*  VOLTRIX * VER 1.000"), dialog), 3, 135, 125, 16);
    banner->setFont(Font(13, true));
    const char* captions[] = {"Nouveau CUBE  ", "Charger un cube   ", "Configuration", "Quiter"};
    const int tops[] = {0, 27, 57, 85};
    for (int i = 0; i < 4; ++i)
        At(new QPushButton(QString::fromUtf8(captions[i]), dialog), 0, tops[i], 128, 24);
    // Modality has to be set while the dialog is still hidden, as a change on a visible window has
    // no effect until it is shown again.
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog;
}

QDialog* MakeFloorOptionsDialog(QWidget* owner) {
    auto* dialog = new QDialog(owner, DialogFlags);
    dialog->setWindowTitle("Option");
    dialog->setFixedSize(180, 178);
    dialog->move(431, 158);
    dialog->setFont(Font(11));
    At(new QPushButton("VALIDER", dialog), 47, 149, 75, 25)->setFont(Font(11, true));
    auto* pages = At(new QTabWidget(dialog), 0, 0, 180, 145);
    // The pages start without a parent; addTab gives them to the tab widget, so they are deleted
    // with the dialog.
    auto* looks = new QWidget;
    auto* level = new QWidget;
    pages->addTab(looks, "Apparence");
    pages->addTab(level, QString::fromUtf8("Difficulté"));

    At(new QLabel("--        Taille               +", looks), 16, -1, 139, 13)
        ->setFont(Font(11, true));
    auto* size = At(new QSlider(Qt::Horizontal, looks), 8, 10, 150, 26);
    size->setRange(0, 20);
    size->setValue(15);
    size->setTickPosition(QSlider::TicksBelow);
    At(new QLabel("Couleure", looks), 58, 38, 51, 13)->setFont(Font(11, true));
    // The steps are uneven: with squares 25 wide the gaps are 2, 2, 2, 3 and 5 pixels, and the
    // last square ends at 169.
    const int lefts[] = {5, 32, 59, 86, 114, 144};
    const QColor colors[] = {Qt::red, Qt::blue, Qt::yellow, Qt::green, Qt::magenta, Qt::cyan};
    for (int i = 0; i < 6; ++i)
        At(new Square(looks, colors[i]), lefts[i], 54, 25, 25);
    auto* animation =
        At(new QCheckBox(QString::fromUtf8("Activez l'animation"), looks), 7, 93, 137, 17);
    animation->setFont(Font(11, true));
    animation->setChecked(true);

    At(new QLabel(QString::fromUtf8("le niveau de difficulté"), level), 11, 0, 148, 16)
        ->setFont(Font(13, true));
    At(new QLabel("-", level), 0, 11, 10, 29)->setFont(Font(24, true));
    At(new QLabel("+", level), 157, 13, 13, 24)->setFont(Font(19, true));
    auto* difficulty = At(new QScrollBar(Qt::Horizontal, level), 14, 20, 137, 17);
    difficulty->setRange(0, 100);
    difficulty->setValue(25);
    auto* clock =
        At(new QCheckBox(QString::fromUtf8("Chronométrer la partie"), level), 14, 49, 160, 17);
    clock->setFont(Font(11, true));
    clock->setEnabled(false);
    return dialog;
}

QImage FloorStartPicture() {
    QFile file(QStringLiteral(":/floor/start_picture.bmp"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Held in a local so that the bytes outlive the conversion below, which reads through a raw
    // pointer.
    const QByteArray bytes = file.readAll();
    const std::uint8_t* rows =
        StartPicturePixels(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
    // A null result gives a null image, as a file that fails to open does; the start dialog then
    // has an empty picture label.
    return rows ? BottomUpBgrImage(rows, StartPictureWidth, StartPictureHeight) : QImage();
}
