// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>

#include <functional>
#include <string>

class TCubeFile;
class TFileDialog;
class TForm;
class TGameRecord;
class TMainScreen;
class TMainSpeech;

// The main window's files: the cube saved and loaded through the window's dialogs. It calls
// the record, the screen and the speech below it.
class TMainFiles {
public:
    // difficultyLoaded: told a loaded cube's difficulty.
    TMainFiles(TFileDialog& openDialog, TFileDialog& saveDialog, TCubeFile& cubeFile,
               TGameRecord& record, TMainScreen& screen, TMainSpeech& speech,
               const QPointer<TForm>& startDialog, std::function<void(int)> difficultyLoaded);

    // Saves the cube to the file chosen in the save dialog; errors go to the error box.
    void SaveCube();
    // Loads the cube from the file chosen in the open dialog, then closes the start dialog; a
    // file that cannot be read or is no cube changes nothing. true when a cube was loaded.
    bool LoadCube();
    // The same for a named file: the error box if it is refused.
    bool LoadCubeFile(const std::string& path);

private:
    TFileDialog& m_openDialog;
    TFileDialog& m_saveDialog;
    TCubeFile& m_cubeFile;
    TGameRecord& m_record;
    TMainScreen& m_screen;
    TMainSpeech& m_speech;
    const QPointer<TForm>& m_startDialog;
    std::function<void(int)> m_difficultyLoaded;
};
