// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The main window's save and load procedures.
#include "ui/Unit1Files.h"

#include "model/GameState.h"
#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "render/Visibility.h"
#include "storage/CubeFile.h"
#include "storage/SavedCube.h"
#include "ui/Unit1Record.h"
#include "ui/Unit1Screen.h"
#include "ui/Unit1Speech.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QFile>

#include <vector>

namespace {

// The file's own name, without its folder, as the player chose it.
QString FileNameOf(const std::string& path) {
    // Cuts after the last slash: "/home/a.b/cube" gives "cube", and a path without a slash is
    // taken whole.
    const std::string::size_type slash = path.rfind('/');
    // The path holds raw bytes in the system's file name encoding, so decodeName makes the text;
    // accented names stay readable when shown or spoken.
    return QFile::decodeName(
        QByteArray::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1)));
}

} // namespace

// Keeps references only, so everything passed in must outlive this object. startDialog refers to
// the owner's QPointer itself, so a dialog created or destroyed later is seen here.
TMainFiles::TMainFiles(TFileDialog& openDialog, TFileDialog& saveDialog, TCubeFile& cubeFile,
                       TGameRecord& record, TMainScreen& screen, TMainSpeech& speech,
                       const QPointer<TForm>& startDialog,
                       std::function<void(int)> difficultyLoaded)
    : m_openDialog(openDialog), m_saveDialog(saveDialog), m_cubeFile(cubeFile), m_record(record),
      m_screen(screen), m_speech(speech), m_startDialog(startDialog),
      m_difficultyLoaded(std::move(difficultyLoaded)) {}

void TMainFiles::SaveCube() {
    if (!m_saveDialog.Execute())
        return;
    TSavedCube record{GameState.Cube, GameState.CubeBox, GameState.Difficulty};
    TSavedCubeBytes image{};
    WriteSavedCube(record, image);
    const TStorageError error =
        m_cubeFile.WriteRecord(m_saveDialog.FilePath(), image.data(), image.size());
    if (error)
        ShowErrorBox(StorageErrorText(error));
    else
        m_speech.Tell(SavedText(FileNameOf(m_saveDialog.FilePath())));
}

// A cancelled dialog gives false without an error box, since the path is then never read.
bool TMainFiles::LoadCube() {
    return m_openDialog.Execute() && LoadCubeFile(m_openDialog.FilePath());
}

bool TMainFiles::LoadCubeFile(const std::string& path) {
    TSavedCubeBytes image{};
    const TStorageError error = m_cubeFile.ReadRecord(path, image.data(), image.size());
    // A read error comes first: ApplySavedCube runs only on an image that was read in full, and
    // its own refusal takes the same way out.
    if (const TStorageError refused = error ? error : ApplySavedCube(image)) {
        ShowErrorBox(StorageErrorText(refused));
        return false;
    }
    // From here on GameState holds the loaded cube, so the difficulty is taken from there.
    m_difficultyLoaded(GameState.Difficulty);
    m_record.Start(-1);
    m_screen.HideTally();
    ::ProjectCubeBox();
    m_screen.PaintCube();
    m_speech.TellGameStart(LoadedText(FileNameOf(path)));
    // A load can also come while no start dialog runs; only one in its modal loop is ended.
    if (m_startDialog && m_startDialog->InModalRun())
        m_startDialog->EndModal(1);
    return true;
}
