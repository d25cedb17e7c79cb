// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/IoError.h"

#include "storage/FilePaths.h"

#include <cerrno>

TStorageError IoErrorFromErrno(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
        return IoFailure(IsFolder(FolderOf(path)) ? IoError::FileNotFound : IoError::PathNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return IoFailure(IoError::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return IoFailure(IoError::AccessDenied);
    case ENOSPC:
    case EDQUOT:
        return IoFailure(IoError::DiskFull);
    default:
        // Its own number, never a row's text: EIO is 5, as the run time's "access denied".
        return SystemFailure(error);
    }
}
