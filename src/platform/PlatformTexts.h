// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The texts of the stand-ins' own windows, which come with them as the component library's
// dialogs come with theirs: the file dialog's buttons, labels and accessible names, and the
// message box's button. The game's own texts are in ui/texts.

struct TFileBrowserTexts {
    QString ParentButton, HomeButton, ListName, NameFieldName, OpenButton, SaveButton, CancelButton,
        NameLabel, TypeLabel;
};
TFileBrowserTexts FileBrowserTexts();

// The one button of a message box.
QString MessageBoxButtonText();
