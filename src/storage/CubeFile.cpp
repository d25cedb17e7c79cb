// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "storage/CubeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsFolder(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Closes a descriptor and removes a temporary file unless told the work is done.
class TempFile {
public:
    TempFile(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    ~TempFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_kept)
            ::unlink(m_path.c_str());
    }
    int Fd() const { return m_fd; }
    const std::string& Path() const { return m_path; }
    int Close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }
    void Keep() { m_kept = true; }

private:
    int m_fd;
    std::string m_path;
    bool m_kept = false;
};

mode_t NewFileMode(const std::string& target) {
    struct stat s {};
    if (::stat(target.c_str(), &s) == 0)
        return s.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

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
        return MakeIoError(IoError::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return MakeIoError(IoError::AccessDenied);
    case ENOSPC:
    case EDQUOT:
        return MakeIoError(IoError::DiskFull);
    default:
        // Its own number, even where that number means something else in the table.
        return {error, "Erreur E/S " + std::to_string(error)};
    }
}

TIoError TCubeFile::ReadRecord(const std::string& path, std::uint8_t* record,
                               std::size_t size) const {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return IoErrorFromErrno(errno, path);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, record + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return IoErrorFromErrno(error, path);
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0)
        return IoErrorFromErrno(errno, path);
    return done < size ? MakeIoError(IoError::ReadBeyondEnd) : TIoError{};
}

TIoError TCubeFile::WriteRecord(const std::string& path, const std::uint8_t* record,
                                std::size_t size) const {
    if (path.empty() || path.back() == '/')
        return MakeIoError(IoError::PathNotFound);
    // A folder or a file the user may not change is not replaced.
    if (IsFolder(path) || (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0))
        return MakeIoError(IoError::AccessDenied);

    const std::string folder = FolderOf(path);
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern = folder + "/." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0)
        return IoErrorFromErrno(errno, path);
    TempFile temp(fd, buffer.data());
    ::fchmod(fd, NewFileMode(path));

    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = m_write ? m_write(fd, record + done, size - done)
                                  : ::write(fd, record + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return IoErrorFromErrno(errno, path);
        if (n == 0)
            return MakeIoError(IoError::DiskFull);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        return IoErrorFromErrno(errno, path);
    if (temp.Close() != 0)
        return IoErrorFromErrno(errno, path);
    if (::rename(temp.Path().c_str(), path.c_str()) != 0)
        return IoErrorFromErrno(errno, path);
    temp.Keep();

    // Make the new name durable too; the record itself already is.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}
