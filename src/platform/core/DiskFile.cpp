// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DiskFile.h"

#include "platform/core/Exceptions.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CDiskFile::CDiskFile(const QString& path) : m_strPath(path) {
    // Without blocking: opening a FIFO would otherwise wait for a writer that may never come.
    m_fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0)
        CFileException::ThrowErrno(errno, path);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        // close may overwrite errno, so the cause is kept first. The descriptor is closed by hand
        // because a constructor that throws runs no destructor.
        const int err = errno;
        ::close(m_fd);
        CFileException::ThrowErrno(err, path);
    }
    // A log is a regular file: a folder, a FIFO or a device is refused before a byte is read.
    if (!S_ISREG(st.st_mode)) {
        ::close(m_fd);
        throw CFileException(CFileException::accessDenied, path,
                             S_ISDIR(st.st_mode) ? EISDIR : ENXIO);
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
}

CDiskFile::~CDiskFile() {
    ::close(m_fd);
}

std::size_t CDiskFile::Read(void* buffer, std::size_t n) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    // One read may return fewer bytes than asked for, so this goes on until n bytes or the end of
    // the file; a result below n therefore means the end was reached.
    while (done < n) {
        const ssize_t got = ::read(m_fd, out + done, n - done);
        // A signal came before any byte was read: try again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            CFileException::ThrowErrno(errno, m_strPath);
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    m_nPosition += static_cast<std::int64_t>(done);
    return done;
}

void CDiskFile::Write(const void*, std::size_t) {
    throw CFileException(CFileException::accessDenied, m_strPath, EBADF);
}

void CDiskFile::Seek(std::int64_t position) {
    if (position < 0 || ::lseek(m_fd, position, SEEK_SET) < 0)
        throw CFileException(CFileException::badSeek, m_strPath, errno);
    m_nPosition = position;
}

std::int64_t CDiskFile::GetLength() const {
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        CFileException::ThrowErrno(errno, m_strPath);
    return st.st_size;
}
