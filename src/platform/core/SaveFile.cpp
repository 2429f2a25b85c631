#include "platform/core/SaveFile.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FileLayer.h"
#include "platform/core/SaveFileAttributes.h"
#include "platform/core/SaveTempNames.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int maxLinkHops = 40; // as many as the system follows in one path

QByteArray Folder(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray FileName(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// The file the bytes of `path` belong in: a symbolic link is followed, link by link, to the
// file it names, which need not exist yet (saving through a dangling link makes it).
QByteArray FinalTarget(QByteArray path, const QString& shownPath) {
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        if (hops == maxLinkHops)
            CFileException::ThrowErrno(ELOOP, shownPath);
        // As the system guards its own following: in a shared sticky folder such as /tmp, a
        // link planted by another user is not followed, so that it cannot steer the save.
        struct stat folder {};
        if (::stat(Folder(path).constData(), &folder) == 0 &&
            (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) &&
            st.st_uid != ::geteuid() && st.st_uid != folder.st_uid)
            CFileException::ThrowErrno(EACCES, shownPath);
        QByteArray link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), link.data(), PATH_MAX);
        if (n < 0 || n == PATH_MAX)
            CFileException::ThrowErrno(n < 0 ? errno : ENAMETOOLONG, shownPath);
        link.truncate(n);
        path = link.startsWith('/') ? link : Folder(path) + '/' + link;
    }
}

QByteArray ProcPath(int fd) {
    return "/proc/self/fd/" + QByteArray::number(fd);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

CSaveFile::CSaveFile(CFileLayer& layer, const QString& path) : m_layer(layer), m_strPath(path) {
    try {
        Open();
    } catch (...) {
        Release();
        throw;
    }
}

CSaveFile::~CSaveFile() {
    Release();
}

void CSaveFile::Open() {
    const QByteArray target = FinalTarget(QFile::encodeName(m_strPath), m_strPath);
    m_name = FileName(target);
    if (m_name.isEmpty())
        Fail(EISDIR);
    m_dirFd = ::open(Folder(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dirFd < 0)
        Fail(errno);

    struct stat old {};
    const bool replacing = ::fstatat(m_dirFd, m_name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT)
        Fail(errno);
    if (replacing) {
        if (S_ISDIR(old.st_mode))
            Fail(EISDIR);
        // A log is a regular file: a FIFO or a device stays what it is.
        if (!S_ISREG(old.st_mode))
            Refuse(ENXIO);
        if (::faccessat(m_dirFd, m_name.constData(), W_OK, AT_EACCESS) != 0)
            Fail(errno);
        // Root may write anything; a file that nobody may write is still read-only.
        if ((old.st_mode & 0222) == 0)
            Fail(EACCES);
    }

    m_tempPrefix = TempPrefix(m_name);
    RemoveLeftovers(m_dirFd, m_tempPrefix);
    // The file is private until it has the old file's owner and mode; a new one gets what any
    // new file in the folder gets.
    const mode_t mode = replacing ? 0600 : 0666;
    int fd = m_layer.OpenUnnamed(m_dirFd, mode);
    // An unnamed file is given its name through /proc; without it, use a named one.
    if (fd >= 0 && ::access(ProcPath(fd).constData(), F_OK) != 0) {
        ::close(fd);
        fd = -1;
        errno = EOPNOTSUPP;
    }
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        Fail(errno);
    if (fd >= 0) {
        m_fd = fd;
        m_bUnnamed = true;
    } else {
        Claim([&] {
            m_fd = ::openat(m_dirFd, m_tempName.constData(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            return m_fd < 0 ? -1 : 0;
        });
        m_bNamed = true;
    }
    // Tells a later save that this file is in use, before an unnamed one has its name; some
    // file systems have no locks.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (replacing)
        KeepFileAttributes(m_fd, old, target);

    const int bufferedFd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (bufferedFd < 0 || !(m_fp = ::fdopen(bufferedFd, "w+b"))) {
        const int err = errno;
        if (bufferedFd >= 0)
            ::close(bufferedFd);
        Fail(err);
    }
    // Big writes: the file system then keeps the log in a few large pieces, and the writes,
    // the sync and the rename cost much less than after writes of the stream's own 4 KiB.
    m_streamBuffer = std::make_unique_for_overwrite<char[]>(kStreamBufferSize);
    std::setvbuf(m_fp, m_streamBuffer.get(), _IOFBF, kStreamBufferSize);
}

void CSaveFile::Release() noexcept {
    if (m_fp)
        std::fclose(m_fp);
    m_fp = nullptr;
    if (m_bNamed)
        ::unlinkat(m_dirFd, m_tempName.constData(), 0); // while its lock is still held
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_dirFd >= 0)
        ::close(m_dirFd);
}

template <typename Make> void CSaveFile::Claim(Make make) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        m_tempName = RandomTempName(m_tempPrefix);
        if (make() == 0)
            return;
        if (errno != EEXIST)
            Fail(errno);
    }
    Refuse(EEXIST);
}

bool CSaveFile::HoldsTempName() const {
    struct stat mine {};
    struct stat named {};
    return ::fstat(m_fd, &mine) == 0 &&
           ::fstatat(m_dirFd, m_tempName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(mine, named);
}

void CSaveFile::Fail(int err) const {
    CFileException::ThrowErrno(err ? err : EIO, m_strPath);
}

void CSaveFile::Refuse(int err) const {
    throw CFileException(CFileException::accessDenied, m_strPath, err);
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
    if (m_layer.Sync(m_fd) != 0)
        Fail(errno);
    if (std::fclose(std::exchange(m_fp, nullptr)) != 0)
        Fail(errno);
    if (m_bUnnamed) {
        Claim([&] {
            return ::linkat(AT_FDCWD, ProcPath(m_fd).constData(), m_dirFd, m_tempName.constData(),
                            AT_SYMLINK_FOLLOW);
        });
        m_bUnnamed = false;
        m_bNamed = true;
    }
    // Where files cannot be locked, another save may have taken a leftover for dead and the
    // name may since hold another file, which is not ours to put in place.
    if (!HoldsTempName()) {
        m_bNamed = false;
        Refuse(EBUSY);
    }
    errno = 0;
    if (m_layer.Rename(m_dirFd, m_tempName.constData(), m_name.constData()) != 0)
        Fail(errno);
    m_bNamed = false;

    // The rename lasts through a crash only once the folder is on disk too.
    errno = 0;
    if (m_layer.Sync(m_dirFd) != 0)
        Fail(errno);
}
