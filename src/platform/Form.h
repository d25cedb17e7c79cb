// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <memory>

class QEventLoop;
class TActiveFocus;
class QMouseEvent;

// The cursor identifiers of the designed forms.
inline constexpr int crDefault = 0;
inline constexpr int crHandPoint = -21;
inline constexpr int crNoDrop = -13;
inline constexpr int crSizeAll = -22;

// A top-level window of the game with the events of a designed form: activation and
// deactivation handlers, and a modal run.
class TForm : public QWidget {
    Q_OBJECT
public:
    // Places the client area at (left, top) with the given size, as designed.
    TForm(int left, int top, int clientWidth, int clientHeight, Qt::WindowFlags flags);
    ~TForm() override;

    // Shows the form and runs a nested event loop until EndModal, the close box or the end
    // of the application. The program's windows visible when it begins are disabled meanwhile;
    // a window shown during the run stays usable.
    int ShowModal();
    // Ends the modal run once the current handler has returned; the form then hides.
    void EndModal(int result = 1);
    bool InModalRun() const { return m_modalLoop != nullptr; }

    // Shows the form without a modal run, or brings it to the front if already shown.
    void ShowModeless();

    // The client pixel that a mouse event of this form happened in. Qt rounds a widget's mouse
    // position to whole pixels, which at a fractional scale factor may be the pixel beside the
    // one under the mouse; the window's own event has the exact position.
    QPoint ClientPixel(const QMouseEvent* e) const;

    // The form's cursor by identifier (crDefault, crHandPoint, crNoDrop, crSizeAll).
    int FormCursor() const { return m_cursor; }
    void SetFormCursor(int id);

protected:
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // After a dialog closes, the keyboard goes back to the cube.
    void ReturnFocusToMainForm();
    void KeepAboveMainForm();

    QEventLoop* m_modalLoop = nullptr;
    int m_modalResult = 0;
    int m_cursor = crDefault;
    // The last mouse event that reached the form's window.
    QEvent::Type m_windowMouseType = QEvent::None;
    QPointF m_windowMousePosition;
    // The main form's: the game's windows take the keys the window manager gives them.
    std::unique_ptr<TActiveFocus> m_activeFocus;
};
