#include "platform/core/SaveFile.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FileLayer.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode a newly created file gets from open(2) with 0666.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

CSaveFile::CSaveFile(CFileLayer& layer, const QString& path)
    : m_layer(layer), m_strPath(path), m_target(QFile::encodeName(path)) {
    mode_t mode = NewFileMode();
    struct stat st {};
    if (::stat(m_target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            Fail(EISDIR);
        // The old program could not overwrite a read-only file; neither do we.
        if (::access(m_target.constData(), W_OK) != 0)
            Fail(errno);
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        Fail(errno);
    }

    const QFileInfo info(path);
    m_temp = QFile::encodeName(info.path()) + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(m_temp.data());
    if (fd < 0)
        Fail(errno);
    if (::fchmod(fd, mode) != 0 || !(m_fp = ::fdopen(fd, "w+b"))) {
        const int err = errno;
        ::close(fd);
        ::unlink(m_temp.constData());
        Fail(err);
    }
}

CSaveFile::~CSaveFile() {
    if (m_fp)
        std::fclose(m_fp);
    if (!m_bRenamed)
        ::unlink(m_temp.constData());
}

void CSaveFile::Fail(int err) const {
    CFileException::ThrowErrno(err ? err : EIO, m_strPath);
}

std::size_t CSaveFile::Read(void* buffer, std::size_t n) {
    const std::size_t got = std::fread(buffer, 1, n, m_fp);
    if (got < n && std::ferror(m_fp))
        Fail(errno);
    m_nPosition += static_cast<std::int64_t>(got);
    return got;
}

void CSaveFile::Write(const void* buffer, std::size_t n) {
    errno = 0;
    if (m_layer.Write(m_fp, buffer, n) != n)
        Fail(errno);
    m_nPosition += static_cast<std::int64_t>(n);
    m_nLength = std::max(m_nLength, m_nPosition);
}

void CSaveFile::Seek(std::int64_t position) {
    if (position < 0 || ::fseeko(m_fp, position, SEEK_SET) != 0)
        throw CFileException(CFileException::badSeek, m_strPath, errno);
    m_nPosition = position;
}

void CSaveFile::Flush() {
    errno = 0;
    if (m_layer.Flush(m_fp) != 0)
        Fail(errno);
}

void CSaveFile::Commit() {
    Flush();
    errno = 0;
    if (m_layer.Sync(::fileno(m_fp)) != 0)
        Fail(errno);
    std::FILE* fp = m_fp;
    m_fp = nullptr;
    if (std::fclose(fp) != 0)
        Fail(errno);
    errno = 0;
    if (m_layer.Rename(m_temp.constData(), m_target.constData()) != 0)
        Fail(errno);
    m_bRenamed = true;

    // The rename lasts through a crash only once the folder is on disk too.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_strPath).path());
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        Fail(errno);
    errno = 0;
    const int result = m_layer.Sync(dirFd);
    const int err = errno;
    ::close(dirFd);
    if (result != 0)
        Fail(err);
}
