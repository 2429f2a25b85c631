#include "platform/core/SaveBackup.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SaveTarget.h"
#include "platform/core/SaveTempNames.h"
#include "platform/core/StateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The log's full path, so that logs of one name in different folders have different backups.
QByteArray AbsolutePath(const QByteArray& target) {
    char folder[PATH_MAX];
    if (!::realpath(Folder(target).constData(), folder))
        return target;
    return QByteArray(folder) + '/' + FileName(target);
}

// A regular file of the user's own under `path`.
bool IsOwnBackup(const QByteArray& path, struct stat& st) {
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

void CopyAll(int from, int to, const QString& shownPath) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            CFileException::ThrowErrno(errno, shownPath);
        if (got == 0)
            return;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                CFileException::ThrowErrno(errno ? errno : EIO, shownPath);
            done += put;
        }
    }
}

} // namespace

std::vector<BackupPlace> BackupPlaces(const QByteArray& target) {
    const QByteArray name = FileName(target);
    // The state folder's name holds the start of the log's name, for the user to know it, and
    // a hash of its full path, which decides.
    return {{Folder(target), '.' + name + ".tresslin-backup"},
            {QFile::encodeName(AfxStateFolder()),
             name.left(64) + TempPrefix(AbsolutePath(target)) + ".backup"}};
}

int MakeBackupFolder(const BackupPlace& place) {
    if (QDir().mkpath(QFile::decodeName(place.folder)))
        return 0;
    return errno ? errno : EACCES;
}

QString FindBackup(const QString& path) {
    struct stat log {};
    if (::stat(QFile::encodeName(path).constData(), &log) != 0)
        return {};
    QByteArray target;
    try {
        target = FinalTarget(QFile::encodeName(path), path);
    } catch (const CFileException&) {
        return {};
    }
    // Where two are left, the later one holds the log as the last failed save found it.
    QString found;
    struct timespec newest {};
    for (const BackupPlace& place : BackupPlaces(target)) {
        struct stat st {};
        if (IsOwnBackup(place.Path(), st) &&
            (found.isEmpty() || st.st_mtim.tv_sec > newest.tv_sec ||
             (st.st_mtim.tv_sec == newest.tv_sec && st.st_mtim.tv_nsec > newest.tv_nsec))) {
            found = QFile::decodeName(place.Path());
            newest = st.st_mtim;
        }
    }
    return found;
}

void RestoreBackup(const QString& backup, const QString& path) {
    const int from =
        ::open(QFile::encodeName(backup).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0)
        CFileException::ThrowErrno(errno, backup);
    const int to = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (to < 0) {
        const int err = errno;
        ::close(from);
        CFileException::ThrowErrno(err, path);
    }
    try {
        CopyAll(from, to, path);
        const off_t length = ::lseek(to, 0, SEEK_CUR);
        if (::ftruncate(to, length) != 0 || ::fsync(to) != 0)
            CFileException::ThrowErrno(errno ? errno : EIO, path);
    } catch (...) {
        ::close(from);
        ::close(to);
        throw;
    }
    ::close(from);
    ::close(to);
    // Only once the log is on disk whole again.
    RemoveBackups(FinalTarget(QFile::encodeName(path), path));
}

void RemoveBackups(const QByteArray& target) {
    for (const BackupPlace& place : BackupPlaces(target)) {
        struct stat st {};
        if (::lstat(place.Path().constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlink(place.Path().constData()) == 0) {
            // Lest a crash bring it back to be offered over a log saved since.
            const int dirFd = ::open(place.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dirFd >= 0) {
                ::fsync(dirFd);
                ::close(dirFd);
            }
        }
    }
}
