// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSlider;
class QTabWidget;
class TShape;

// The options dialog: size of the cube, difficulty, animation. Every change takes effect at
// once, told by a signal to whoever listens (the main window); "VALIDER" only closes it.
class TForm3 : public TForm {
    Q_OBJECT
public:
    TForm3();

    // Tells the slider's size: the cube is rebuilt at it, keeping every cubie's angles and
    // colours.
    void TrackBar1Change();
    // Tells the bar's position: difficulty takes it.
    void ScrollBar1Change();
    // Whether the layers' turns are shown tilted.
    bool AnimationOn() const;
    // Moves the bar to a difficulty; its handler takes the value it keeps (0..100).
    void ShowDifficulty(int difficulty);
    // Hides the dialog.
    void Button1Click();

    QPushButton* Button1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr; // "Activez l'animation": the animation setting itself
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    TShape* Shape5 = nullptr;
    TShape* Shape6 = nullptr;

signals:
    void sizeChanged(int sliderPosition);
    void difficultyChanged(int turns);
    void animationToggled(bool on);
    // Closed by its button: where the bars were left, to be said.
    void validated(const QString& news);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_textFitted = false;
};
