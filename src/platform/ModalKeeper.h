// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QDialog;
class TIconicWatch;

// A modal run is the player's only way on: the game's other windows are disabled meanwhile.
// Should a window manager minimise the run's window, or the main window under it (openbox
// minimises the two together), nothing would be left to click: the keeper brings both back.
// Only a minimise counts; a window that is covered, on another workspace or late with a frame
// is left as it is.
class TModalKeeper : public QObject {
public:
    TModalKeeper();
    ~TModalKeeper() override;
    // Around each modal run, innermost last.
    void Begin(QWidget* window);
    void End(QWidget* window);
    // The window of the innermost run still on, if any.
    QWidget* Innermost() const;

private:
    struct Watched {
        QPointer<QWidget> window;
        QMetaObject::Connection minimised;
    };
    Watched Watch(QWidget* window);
    void Minimised(QWidget* window);
    void IconicWindow(WId id);
    void BringBack();

    std::vector<Watched> m_runs; // innermost last
    Watched m_main;              // while a run lasts
    // Windows minimised since the last bring-back.
    std::vector<QPointer<QWidget>> m_minimised;
    bool m_bringBackQueued = false;
    // While a run lasts: the window manager's own record, where Qt reads no minimise.
    std::unique_ptr<TIconicWatch> m_iconicWatch;
};

// Runs the dialog as QDialog::exec() does, kept on screen by the application's keeper; unlike
// exec(), hiding the dialog for a moment does not end the run. Returns the dialog's result.
int RunModalDialog(QDialog& dialog);
