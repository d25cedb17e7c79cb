// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/IoError.h"

#include "storage/FilePaths.h"

#include <cerrno>

TIoError MakeIoError(int number) {
    switch (number) {
    case 0:
        return {};
    case IoError::FileNotFound:
        return {number, "Fichier introuvable"};
    case IoError::PathNotFound:
        return {number, "Nom de fichier incorrect"};
    case IoError::AccessDenied:
        return {number, "Accès au fichier refusé"};
    case IoError::ReadBeyondEnd:
        return {number, "Lecture au-delà de la fin de fichier"};
    case IoError::DiskFull:
        return {number, "Disque plein"};
    default:
        return {number, "Erreur E/S " + std::to_string(number)};
    }
}

TIoError IoErrorFromErrno(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
        return MakeIoError(IsFolder(FolderOf(path)) ? IoError::FileNotFound
                                                    : IoError::PathNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return MakeIoError(IoError::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return MakeIoError(IoError::AccessDenied);
    case ENOSPC:
    case EDQUOT:
        return MakeIoError(IoError::DiskFull);
    default:
        // Its own number, even where that number means something else in the table.
        return {error, "Erreur E/S " + std::to_string(error)};
    }
}
