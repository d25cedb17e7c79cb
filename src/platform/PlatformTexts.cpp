// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/PlatformTexts.h"

#include <QCoreApplication>

// Looks up each text through Qt's translation at the moment of the call, with the text written
// here as the key. Where no installed translator knows it, that text itself comes back, and
// strings already handed out do not follow a later change of language.
TFileBrowserTexts FileBrowserTexts() {
    TFileBrowserTexts t;
    t.ParentButton = QCoreApplication::translate("FileBrowser", "Dossier parent");
    t.HomeButton = QCoreApplication::translate("FileBrowser", "Dossier personnel");
    t.ListName = QCoreApplication::translate("FileBrowser", "Dossiers et fichiers");
    t.NameFieldName = QCoreApplication::translate("FileBrowser", "Nom du fichier");
    t.OpenButton = QCoreApplication::translate("FileBrowser", "Ouvrir");
    t.SaveButton = QCoreApplication::translate("FileBrowser", "Enregistrer");
    t.CancelButton = QCoreApplication::translate("FileBrowser", "Annuler");
    t.NameLabel = QCoreApplication::translate("FileBrowser", "Nom du fichier :");
    t.TypeLabel = QCoreApplication::translate("FileBrowser", "Type :");
    return t;
}

// Has a context of its own, so it is translated apart from the file browser's texts.
QString MessageBoxButtonText() {
    return QCoreApplication::translate("MessageBox", "OK");
}
