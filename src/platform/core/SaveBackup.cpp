// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SaveBackup.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SaveTarget.h"
#include "platform/core/SaveTempNames.h"
#include "platform/core/Sha256.h"
#include "platform/core/StateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first line of every backup; the head ends at the first empty line.
constexpr char kBackupMagic[] = "TRESSLIN backup";
constexpr char kHeadEnd[] = "\n\n";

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

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QByteArray Sha256Hex(const QByteArray& bytes) {
    return Sha256(bytes).toHex();
}

// One line of the head: "WHAT LENGTH SHA256".
QByteArray Line(const char* what, const QByteArray& bytes) {
    return what + (' ' + QByteArray::number(bytes.size()) + ' ' + Sha256Hex(bytes));
}

bool Matches(const QByteArray& line, const char* what, const QByteArray& bytes) {
    return line == Line(what, bytes);
}

// The backup that the last failed save left for the log at `path`, when it is the user's own.
QByteArray FindBackup(const QString& path) {
    QByteArray target;
    try {
        target = FinalTarget(QFile::encodeName(path), path);
    } catch (const CFileException&) {
        return {};
    }
    // Where two are left, the later one holds the log as the last failed save found it.
    QByteArray found;
    struct timespec newest {};
    for (const BackupPlace& place : BackupPlaces(target)) {
        struct stat st {};
        if (IsOwnBackup(place.Path(), st) &&
            (found.isEmpty() || st.st_mtim.tv_sec > newest.tv_sec ||
             (st.st_mtim.tv_sec == newest.tv_sec && st.st_mtim.tv_nsec > newest.tv_nsec))) {
            found = place.Path();
            newest = st.st_mtim;
        }
    }
    return found;
}

void SyncFolderOf(const QByteArray& path) {
    const int dirFd = ::open(Folder(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Removes `path` when it still names the file open as `fd`, which holds its lock.
void RemoveLocked(int fd, const QByteArray& path) {
    struct stat mine {};
    struct stat named {};
    if (::fstat(fd, &mine) == 0 && ::lstat(path.constData(), &named) == 0 &&
        SameFile(mine, named) && ::unlink(path.constData()) == 0)
        SyncFolderOf(path); // lest a crash bring it back to be offered over a log saved since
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

QByteArray BackupBytes(const QByteArray& old, const QByteArray& written) {
    return kBackupMagic + ('\n' + Line("old", old) + '\n' + Line("new", written) + kHeadEnd) + old;
}

BackupJudgement JudgeBackup(const QByteArray& log, const QByteArray& backup) {
    const qsizetype headEnd = backup.indexOf(kHeadEnd);
    const QList<QByteArray> head =
        headEnd < 0 ? QList<QByteArray>() : backup.left(headEnd).split('\n');
    // A backup damaged past its head still tells what the log was and was to be.
    const bool headed = head.size() == 3 && head[0] == kBackupMagic;
    if (headed && Matches(head[2], "new", log))
        return {BackupVerdict::saved, {}};
    if (headed && Matches(head[1], "old", log))
        return {BackupVerdict::untouched, {}};
    QByteArray old = backup.mid(headEnd + 2);
    if (headed && Matches(head[1], "old", old))
        return {BackupVerdict::torn, std::move(old)};
    return {BackupVerdict::damaged, {}};
}

std::optional<WaitingBackup> SettleBackup(const QString& path) {
    const QByteArray backup = FindBackup(path);
    if (backup.isEmpty())
        return std::nullopt;
    const int fd = ::open(backup.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // A save that is making or using the backup holds it locked, until it removes it.
    std::optional<WaitingBackup> waiting;
    QFile backupFile;
    QFile log(path);
    if ((::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) &&
        backupFile.open(fd, QIODevice::ReadOnly) && log.open(QIODevice::ReadOnly)) {
        const QByteArray logBytes = log.readAll();
        BackupJudgement judged = JudgeBackup(logBytes, backupFile.readAll());
        if (judged.verdict == BackupVerdict::saved || judged.verdict == BackupVerdict::untouched)
            RemoveLocked(fd, backup);
        else
            waiting =
                WaitingBackup{QFile::decodeName(backup), judged.verdict == BackupVerdict::damaged,
                              std::move(judged.old), logBytes};
    }
    backupFile.close();
    ::close(fd);
    return waiting;
}

void RestoreBackup(const WaitingBackup& backup, const QString& path) {
    if (backup.bDamaged)
        throw CFileException(CFileException::invalidFile, backup.path);
    const int to = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (to < 0)
        CFileException::ThrowErrno(errno, path);
    for (qsizetype done = 0; done < backup.old.size();) {
        const ssize_t put = ::write(to, backup.old.constData() + done,
                                    static_cast<std::size_t>(backup.old.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0) {
            const int err = errno;
            ::close(to);
            CFileException::ThrowErrno(err ? err : EIO, path);
        }
        done += put;
    }
    if (::ftruncate(to, backup.old.size()) != 0 || ::fsync(to) != 0) {
        const int err = errno;
        ::close(to);
        CFileException::ThrowErrno(err ? err : EIO, path);
    }
    ::close(to);
    // Only once the log is on disk whole again.
    RemoveBackup(QFile::encodeName(backup.path));
}

void RemoveBackup(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK))
        RemoveLocked(fd, path);
    ::close(fd);
}

void RemoveBackups(const QByteArray& target) {
    for (const BackupPlace& place : BackupPlaces(target))
        RemoveBackup(place.Path());
}
