// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"

#include <QString>

class QLabel;
class QPushButton;
class TClickableImage;

// The start dialog: a new scrambled cube, a saved cube, the options, quit.
class TForm2 : public TForm {
    Q_OBJECT
public:
    TForm2();

    // A new cube scrambled by Difficulty turns, each shown; the dialog closes afterwards.
    void Button1Click();
    // Loads a saved cube; the dialog closes once it is shown.
    void Button2Click();
    // Shows the options dialog beside this one.
    void Button3Click();
    // Ends the program.
    void Button4Click();
    // Shows the About message.
    void Image1Click();
    // The banner scrolled over the picture by the main window's timer.
    QString Banner() const;
    void SetBanner(const QString& text);
    // One step of the banner's scroll, shown while this dialog is the active window.
    void ScrollBanner();

    TClickableImage* Image1 = nullptr;
    QLabel* Label1 = nullptr; // its caption scrolls while the dialog is active
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void FormDeactivate() override;

private:
    void FormCreate();
};
