// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

class QDialog;
class QLabel;
class QWidget;

// The floor's dialogs: plain Qt widgets of the game's sizes, places, texts and fonts, with
// none of the game's behaviour.

// The start dialog: four buttons, the bold banner over the start picture.
QDialog* MakeFloorStartDialog(QWidget* owner, const QImage& picture, QLabel*& banner);

// The options dialog: two pages with a slider, six colour squares, check boxes and a scroll
// bar. Created hidden.
QDialog* MakeFloorOptionsDialog(QWidget* owner);

// The start picture from the bytes of its file, the cheapest way.
QImage FloorStartPicture();
