// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SaveFile.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FileLayer.h"
#include "platform/core/SaveBackup.h"
#include "platform/core/SaveFileAttributes.h"
#include "platform/core/SaveTarget.h"
#include "platform/core/SaveTempNames.h"
#include "platform/core/SaveWay.h"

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
#include <vector>

namespace {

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
        ThrowErrno(EISDIR);
    m_dirFd = ::open(Folder(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dirFd < 0)
        ThrowErrno(errno);

    struct stat old {};
    const bool replacing = ::fstatat(m_dirFd, m_name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT)
        ThrowErrno(errno);
    if (replacing) {
        if (S_ISDIR(old.st_mode))
            ThrowErrno(EISDIR);
        // A log is a regular file: a FIFO or a device stays what it is.
        if (!S_ISREG(old.st_mode))
            ThrowAccessDenied(ENXIO);
        if (::faccessat(m_dirFd, m_name.constData(), W_OK, AT_EACCESS) != 0)
            ThrowErrno(errno);
        // Root may write anything; a file that nobody may write is still read-only.
        if ((old.st_mode & 0222) == 0)
            ThrowErrno(EACCES);
    }

    m_target = target;
    if (replacing)
        m_keptMode = old.st_mode & 07777;
    if (replacing && ChooseSaveWay(SituationOf(m_dirFd, old)) == SaveWay::inPlace) {
        OpenInPlace(old);
        return;
    }
    OpenTemporary(old, replacing);
    OpenStream("w+b");
}

void CSaveFile::OpenStream(const char* mode) {
    const int bufferedFd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (bufferedFd < 0 || !(m_fp = ::fdopen(bufferedFd, mode))) {
        const int err = errno;
        if (bufferedFd >= 0)
            ::close(bufferedFd);
        ThrowErrno(err);
    }
    // Big writes: the file system then keeps the log in a few large pieces, and the writes,
    // the sync and the rename cost much less than after writes of the stream's own 4 KiB.
    m_streamBuffer = std::make_unique_for_overwrite<char[]>(kStreamBufferSize);
    std::setvbuf(m_fp, m_streamBuffer.get(), _IOFBF, kStreamBufferSize);
}

void CSaveFile::OpenTemporary(const struct stat& old, bool replacing) {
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
        ThrowErrno(errno);
    if (fd >= 0) {
        m_fd = fd;
        m_bUnnamed = true;
    } else {
        m_tempName = Claim(m_tempPrefix, [&](const QByteArray& name) {
            m_fd = ::openat(m_dirFd, name.constData(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            return m_fd < 0 ? -1 : 0;
        });
        m_bNamed = true;
    }
    // Tells a later save that this file is in use, before an unnamed one has its name; some
    // file systems have no locks.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (replacing)
        KeepFileAttributes(m_fd, old, m_target);
}

void CSaveFile::OpenInPlace(const struct stat& old) {
    m_fd = ::openat(m_dirFd, m_name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0)
        ThrowErrno(errno);
    struct stat now {};
    if (::fstat(m_fd, &now) != 0 || !SameFile(now, old))
        ThrowAccessDenied(EBUSY); // the name was given another file meanwhile
    // Two saves writing one file at once would mix their logs; some file systems have no locks.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        ThrowAccessDenied(EBUSY);
    m_bInPlace = true;
}

QByteArray CSaveFile::ReadOldLog() const {
    QByteArray old;
    std::vector<char> buffer(kStreamBufferSize);
    for (;;) {
        const ssize_t got = ::pread(m_fd, buffer.data(), buffer.size(), old.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowErrno(errno);
        if (got == 0)
            return old;
        old.append(buffer.data(), got);
    }
}

void CSaveFile::BackUp(const QByteArray& bytes) {
    int err = EACCES;
    for (const BackupPlace& place : BackupPlaces(m_target)) {
        err = MakeBackup(place, bytes);
        if (err == 0)
            return;
        // Another place may take it; a failure to write it would fail there too.
        if (err != EACCES && err != EPERM && err != EROFS && err != ENAMETOOLONG && err != EEXIST &&
            err != EISDIR && err != ENOTDIR && err != ENOENT)
            break;
    }
    ThrowErrno(err);
}

int CSaveFile::MakeBackup(const BackupPlace& place, const QByteArray& bytes) {
    if (place.folder != Folder(m_target)) {
        if (const int err = MakeBackupFolder(place))
            return err;
    }
    const int dirFd = ::open(place.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return errno;
    const QByteArray prefix = TempPrefix(place.name);
    RemoveLeftovers(dirFd, prefix);
    int fd = -1;
    std::FILE* fp = nullptr;
    QByteArray name;
    bool placed = false;
    const auto failure = [] { return errno ? errno : EIO; };
    // The backup is complete and on disk before its name says that it is the backup. It stays
    // locked until the save removes it, which tells an open that this save is alive.
    const auto write = [&]() -> int {
        name = Claim(prefix, [&](const QByteArray& tried) {
            fd = ::openat(dirFd, tried.constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            return fd < 0 ? -1 : 0;
        });
        ::flock(fd, LOCK_EX | LOCK_NB);
        const int bufferedFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (bufferedFd < 0 || !(fp = ::fdopen(bufferedFd, "wb"))) {
            const int err = failure();
            if (bufferedFd >= 0)
                ::close(bufferedFd);
            return err;
        }
        errno = 0;
        if (m_layer.Write(fp, bytes.constData(), static_cast<std::size_t>(bytes.size())) !=
            static_cast<std::size_t>(bytes.size()))
            return failure();
        errno = 0;
        if (m_layer.Flush(fp) != 0 || m_layer.Sync(fd) != 0)
            return failure();
        errno = 0;
        if (m_layer.Rename(dirFd, name.constData(), place.name.constData()) != 0)
            return failure();
        placed = true;
        errno = 0;
        return m_layer.Sync(dirFd) != 0 ? failure() : 0;
    };
    int err = 0;
    try {
        err = write();
    } catch (const CFileException& e) {
        err = e.m_lOsError ? static_cast<int>(e.m_lOsError) : EEXIST;
    }
    if (fp)
        std::fclose(fp);
    // A backup put in place whose folder could not be synced is not to be counted on.
    if (err != 0) {
        ::unlinkat(dirFd, placed ? place.name.constData() : name.constData(), 0);
        if (fd >= 0)
            ::close(fd);
    } else {
        m_backupFd = fd;
    }
    ::close(dirFd);
    return err;
}

void CSaveFile::Release() noexcept {
    if (m_fp)
        std::fclose(m_fp);
    m_fp = nullptr;
    if (m_backupFd >= 0)
        ::close(m_backupFd); // the backup stays, for the next open to judge
    m_backupFd = -1;
    if (m_bNamed)
        ::unlinkat(m_dirFd, m_tempName.constData(), 0); // while its lock is still held
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_dirFd >= 0)
        ::close(m_dirFd);
}

template <typename Make> QByteArray CSaveFile::Claim(const QByteArray& prefix, Make make) const {
    for (int attempt = 0; attempt < kTempSlots + kNameAttempts; ++attempt) {
        QByteArray name = attempt < kTempSlots ? TempName(prefix, attempt) : RandomTempName(prefix);
        if (make(name) == 0)
            return name;
        if (errno != EEXIST)
            ThrowErrno(errno);
    }
    ThrowAccessDenied(EEXIST);
}

void CSaveFile::KeepSetIdBits() const {
    // A write by a user without the privilege to keep them clears the file's set-id bits.
    if (m_keptMode & (S_ISUID | S_ISGID))
        ::fchmod(m_fd, m_keptMode);
}

bool CSaveFile::HoldsTempName() const {
    struct stat mine {};
    struct stat named {};
    return ::fstat(m_fd, &mine) == 0 &&
           ::fstatat(m_dirFd, m_tempName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(mine, named);
}

void CSaveFile::ThrowErrno(int err) const {
    CFileException::ThrowErrno(err ? err : EIO, m_strPath);
}

void CSaveFile::ThrowAccessDenied(int err) const {
    throw CFileException(CFileException::accessDenied, m_strPath, err);
}

std::size_t CSaveFile::Read(void* buffer, std::size_t n) {
    std::size_t got = 0;
    if (m_bInPlace) {
        got = m_pending.Read(buffer, n);
    } else {
        got = std::fread(buffer, 1, n, m_fp);
        if (got < n && std::ferror(m_fp))
            ThrowErrno(errno);
    }
    m_nPosition += static_cast<std::int64_t>(got);
    return got;
}

void CSaveFile::Write(const void* buffer, std::size_t n) {
    errno = 0;
    if (m_bInPlace)
        m_pending.Write(buffer, n);
    else if (m_layer.Write(m_fp, buffer, n) != n)
        ThrowErrno(errno);
    m_nPosition += static_cast<std::int64_t>(n);
    m_nLength = std::max(m_nLength, m_nPosition);
}

void CSaveFile::Seek(std::int64_t position) {
    if (m_bInPlace && position >= 0)
        m_pending.Seek(position);
    else if (position < 0 || ::fseeko(m_fp, position, SEEK_SET) != 0)
        throw CFileException(CFileException::badSeek, m_strPath, errno);
    m_nPosition = position;
}

void CSaveFile::Flush() {
    errno = 0;
    if (!m_bInPlace && m_layer.Flush(m_fp) != 0)
        ThrowErrno(errno);
}

void CSaveFile::Commit() {
    if (m_bInPlace) {
        CommitInPlace();
        return;
    }
    Flush();
    KeepSetIdBits();
    errno = 0;
    if (m_layer.Sync(m_fd) != 0)
        ThrowErrno(errno);
    if (std::fclose(std::exchange(m_fp, nullptr)) != 0)
        ThrowErrno(errno);
    if (m_bUnnamed) {
        m_tempName = Claim(m_tempPrefix, [&](const QByteArray& name) {
            return ::linkat(AT_FDCWD, ProcPath(m_fd).constData(), m_dirFd, name.constData(),
                            AT_SYMLINK_FOLLOW);
        });
        m_bUnnamed = false;
        m_bNamed = true;
    }
    // Where files cannot be locked, another save may have taken a leftover for dead and the
    // name may since hold another file, which is not ours to put in place.
    if (!HoldsTempName()) {
        m_bNamed = false;
        ThrowAccessDenied(EBUSY);
    }
    errno = 0;
    if (m_layer.Rename(m_dirFd, m_tempName.constData(), m_name.constData()) != 0)
        ThrowErrno(errno);
    m_bNamed = false;

    // The rename lasts through a crash only once the folder is on disk too.
    errno = 0;
    if (m_layer.Sync(m_dirFd) != 0)
        ThrowErrno(errno);
    // A save of the log in place that failed earlier left a backup, which is now out of date.
    RemoveBackups(m_target);
}

void CSaveFile::CommitInPlace() {
    const QByteArray& written = m_pending.GetData();
    // The backup holds the old log and what is written over it before the log is touched.
    BackUp(BackupBytes(ReadOldLog(), written));
    OpenStream("r+b");
    errno = 0;
    if (m_layer.Write(m_fp, written.constData(), static_cast<std::size_t>(written.size())) !=
        static_cast<std::size_t>(written.size()))
        ThrowErrno(errno);
    errno = 0;
    if (m_layer.Flush(m_fp) != 0)
        ThrowErrno(errno);
    // What the new log does not reach of the old one goes.
    if (::ftruncate(m_fd, written.size()) != 0)
        ThrowErrno(errno);
    KeepSetIdBits();
    errno = 0;
    if (m_layer.Sync(m_fd) != 0)
        ThrowErrno(errno);
    if (std::fclose(std::exchange(m_fp, nullptr)) != 0)
        ThrowErrno(errno);
    ::close(std::exchange(m_backupFd, -1));
    RemoveBackups(m_target);
}

void SaveFileBytes(CFileLayer& layer, const QString& path, const QByteArray& bytes) {
    const std::unique_ptr<CSaveFile> file = layer.CreateForSave(path);
    file->Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    file->Commit();
}

void RemoveSaveLeftovers(const QString& path) {
    QByteArray target;
    try {
        target = FinalTarget(QFile::encodeName(path), path);
    } catch (const CFileException&) {
        return;
    }
    std::vector<BackupPlace> places = BackupPlaces(target);
    // The log's own names first, beside the backup's in the same folder, which is opened once.
    places.insert(places.begin(), {Folder(target), FileName(target)});
    QByteArray openFolder;
    int dirFd = -1;
    for (const BackupPlace& place : places) {
        if (dirFd < 0 || place.folder != openFolder) {
            if (dirFd >= 0)
                ::close(dirFd);
            openFolder = place.folder;
            dirFd = ::open(place.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        if (dirFd >= 0)
            RemoveLeftovers(dirFd, TempPrefix(place.name));
    }
    if (dirFd >= 0)
        ::close(dirFd);
}
