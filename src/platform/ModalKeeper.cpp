// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/ModalKeeper.h"

#include "platform/Application.h"
#include "platform/Iconic.h"
#include "platform/Workspace.h"

#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

TModalKeeper::TModalKeeper() = default;
TModalKeeper::~TModalKeeper() = default;

TModalKeeper::Watched TModalKeeper::Watch(QWidget* window) {
    Watched watched{window, {}};
    if (!window)
        return watched;
    window->winId(); // its native window, whose state the window system changes
    // On X11 Qt's reading of the window manager's state: WM_STATE Iconic, with
    // _NET_WM_STATE_HIDDEN where the window manager has it. On Wayland, where no compositor
    // tells, only a minimise asked for by Qt's own decorations.
    watched.minimised = connect(window->windowHandle(), &QWindow::windowStateChanged, this,
                                [this, target = QPointer<QWidget>(window)](Qt::WindowState state) {
                                    if (state == Qt::WindowMinimized)
                                        Minimised(target);
                                });
    return watched;
}

void TModalKeeper::Minimised(QWidget* window) {
    if (m_runs.empty())
        return;
    m_minimised.emplace_back(window);
    // Once the window manager's whole answer is in: it may minimise several windows at once.
    if (!m_bringBackQueued) {
        m_bringBackQueued = true;
        QTimer::singleShot(0, this, [this] { BringBack(); });
    }
}

void TModalKeeper::IconicWindow(WId id) {
    const auto watched = [id](const Watched& w) {
        return w.window && w.window->internalWinId() == id;
    };
    if (watched(m_main))
        Minimised(m_main.window);
    for (const Watched& run : m_runs)
        if (watched(run))
            Minimised(run.window);
}

void TModalKeeper::Begin(QWidget* window) {
    if (m_runs.empty() && Application && Application->MainForm() != window)
        m_main = Watch(Application->MainForm());
    if (!m_iconicWatch)
        m_iconicWatch = std::make_unique<TIconicWatch>([this](WId id) { IconicWindow(id); });
    m_runs.push_back(Watch(window));
}

void TModalKeeper::End(QWidget* window) {
    const auto run = std::find_if(m_runs.begin(), m_runs.end(),
                                  [window](const Watched& w) { return w.window == window; });
    if (run == m_runs.end())
        return;
    disconnect(run->minimised);
    m_runs.erase(run);
    if (m_runs.empty()) {
        disconnect(m_main.minimised);
        m_main = {};
        m_iconicWatch.reset();
    }
}

QWidget* TModalKeeper::Innermost() const {
    return m_runs.empty() ? nullptr : m_runs.back().window.data();
}

void TModalKeeper::BringBack() {
    m_bringBackQueued = false;
    const std::vector<QPointer<QWidget>> minimised = std::move(m_minimised);
    m_minimised.clear();
    if (m_runs.empty())
        return;
    const bool wayland = OnWayland();
    bool broughtBack = false;
    const auto bringBack = [&](QWidget* window) {
        if (!window || !window->isVisible())
            return;
        if (wayland) {
            // No Wayland request brings a minimised window back: it is shown anew.
            if (std::find(minimised.begin(), minimised.end(), window) == minimised.end())
                return;
            window->hide();
            window->windowHandle()->setWindowStates(Qt::WindowNoState);
            window->show();
            broughtBack = true;
        } else if (Iconic(window) && !OnAnotherWorkspace(window->windowHandle())) {
            // A request to the window manager: the window stays where it was, on its
            // workspace. (Out of sight on another workspace, it is not minimised.)
            Deiconify(window);
            broughtBack = true;
        }
    };
    bringBack(m_main.window);
    for (const Watched& run : std::vector<Watched>(m_runs))
        bringBack(run.window);
    // Activating a window on another workspace would bring it to this one (mutter does).
    if (QWidget* innermost = broughtBack ? m_runs.back().window.data() : nullptr) {
        innermost->raise();
        innermost->activateWindow();
    }
}

int RunModalDialog(QDialog& dialog) {
    dialog.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    if (Application)
        Application->Keeper().Begin(&dialog);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    if (Application) {
        Application->Keeper().End(&dialog);
        // The keys go where the player can act: to the run this one came from (the window
        // manager would hand them to the disabled main window under it), else the main window.
        QWidget* back = Application->Keeper().Innermost();
        if (!back)
            back = Application->MainForm();
        if (back && back->isVisible() && back->isEnabled() && !Application->Terminated()) {
            back->raise();
            back->activateWindow();
        }
    }
    return dialog.result();
}
