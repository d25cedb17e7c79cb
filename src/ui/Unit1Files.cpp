// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
// The main window's save and load procedures.
#include "ui/Unit1.h"

#include "model/GameState.h"
#include "platform/MessageBox.h"
#include "storage/SavedCube.h"
#include "ui/texts/ShownTexts.h"
#include "ui/texts/SpokenTexts.h"

#include <QFile>

#include <vector>

namespace {

// The file's own name, without its folder, as the player chose it.
QString FileNameOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return QFile::decodeName(
        QByteArray::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1)));
}

} // namespace

void TForm1::SaveCube() {
    if (!SaveDialog1.Execute())
        return;
    TSavedCube record{Cube, CubeBox, Difficulty};
    TSavedCubeBytes image{};
    WriteSavedCube(record, image);
    const TStorageError error =
        CubeFile.WriteRecord(SaveDialog1.FilePath(), image.data(), image.size());
    if (error)
        ShowErrorBox(StorageErrorText(error));
    else
        Tell(SavedText(FileNameOf(SaveDialog1.FilePath())));
}

bool TForm1::LoadCube() {
    return OpenDialog1.Execute() && LoadCubeFile(OpenDialog1.FilePath());
}

void TForm1::OpenAtStart(const std::string& path) {
    // A cube on screen needs no start dialog; a refused one leaves the usual start.
    if (LoadCubeFile(path))
        FirstActivation = false;
}

bool TForm1::LoadCubeFile(const std::string& path) {
    TSavedCubeBytes image{};
    const TStorageError error = CubeFile.ReadRecord(path, image.data(), image.size());
    if (const TStorageError refused = error ? error : ApplySavedCube(image)) {
        ShowErrorBox(StorageErrorText(refused));
        return false;
    }
    emit difficultyLoaded(Difficulty);
    StartHistory(-1);
    ProjectCubeBox();
    PaintCube();
    TellGameStart(LoadedText(FileNameOf(path)));
    if (m_startDialog && m_startDialog->InModalRun())
        m_startDialog->EndModal(1);
    return true;
}
