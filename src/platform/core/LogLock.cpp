// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/LogLock.h"

#include "platform/core/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Larger than any holder's note: a bigger file there is not one.
constexpr qint64 kMaxNoteBytes = 4096;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QString NotePath(const QString& path) {
    const QFileInfo info(path);
    return info.path() + u"/."_s + info.fileName() + u".holder"_s;
}

QString UserName() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(::geteuid());
}

struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

// Opens the log for its lock: for writing where the file may be written (only a write lock
// keeps another writer out), else for reading. -1 for anything but a regular file.
int OpenForLock(const QString& path, short& type) {
    const QByteArray name = Native(path);
    type = F_WRLCK;
    int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        type = F_RDLCK;
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray NoteText() {
    return (UserName() + u'\n' + QSysInfo::machineHostName() + u'\n' +
            QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + u'\n')
        .toUtf8();
}

// The holder's note, written once the lock is taken; a folder that may not be written keeps
// none, and the holder is then not known.
void WriteNote(const QString& path) {
    ::unlink(Native(NotePath(path)).constData());
    const int fd = ::open(Native(NotePath(path)).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const QByteArray text = NoteText();
    [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), text.size());
    ::close(fd);
}

CLogLock::Holder ReadNote(const QString& path) {
    CLogLock::Holder holder;
    const int fd = ::open(Native(NotePath(path)).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return holder;
    struct stat st {};
    QByteArray text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxNoteBytes) {
        text.resize(static_cast<qsizetype>(st.st_size));
        const ssize_t got = ::read(fd, text.data(), text.size());
        text.resize(got < 0 ? 0 : got);
    }
    ::close(fd);
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    if (lines.size() < 3)
        return holder;
    holder.user = lines[0];
    holder.host = lines[1];
    holder.since = QDateTime::fromString(lines[2], Qt::ISODate);
    return holder;
}

} // namespace

CLogLock::~CLogLock() {
    Release();
}

CLogLock& CLogLock::operator=(CLogLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
        m_strPath = std::move(other.m_strPath);
    }
    return *this;
}

CLogLock CLogLock::Take(const QString& path, std::optional<Holder>* pElsewhere) {
    CLogLock lock;
    short type = F_WRLCK;
    const int fd = OpenForLock(path, type);
    if (fd < 0)
        return lock;
    struct flock wanted = WholeFile(type);
    if (::fcntl(fd, F_OFD_SETLK, &wanted) != 0) {
        const int err = errno;
        ::close(fd);
        if (pElsewhere && (err == EAGAIN || err == EACCES))
            *pElsewhere = ReadNote(path);
        return lock;
    }
    lock.m_fd = fd;
    lock.m_strPath = path;
    if (type == F_WRLCK)
        WriteNote(path);
    return lock;
}

std::optional<CLogLock::Holder> CLogLock::HolderOf(const QString& path) {
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    // Any lock keeps a writer out, a write lock keeps a reader out too: asking as a writer
    // finds either.
    struct flock probe = WholeFile(F_WRLCK);
    const bool bHeld = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                       ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    if (!bHeld)
        return std::nullopt;
    return ReadNote(path);
}

QString CLogLock::Describe(const Holder& holder) {
    if (holder.user.isEmpty())
        return {};
    QString text = holder.user;
    if (!holder.host.isEmpty())
        text += u" on "_s + holder.host;
    if (holder.since.isValid())
        text += u" since "_s + QLocale().toString(holder.since.toLocalTime(), QLocale::ShortFormat);
    return text;
}

QString CLogLock::Message(unsigned nID, const QString& name, const Holder& holder) {
    const QString who = Describe(holder);
    return LoadResourceString(nID).arg(name, who.isEmpty() ? QString() : u" ("_s + who + u')');
}

void CLogLock::Renew() {
    if (m_fd < 0)
        return;
    struct stat held {};
    struct stat now {};
    if (::fstat(m_fd, &held) == 0 && ::stat(Native(m_strPath).constData(), &now) == 0 &&
        held.st_dev == now.st_dev && held.st_ino == now.st_ino)
        return;
    const QString path = m_strPath;
    // The old file's lock goes first: a lock of this same window on the new one would
    // otherwise meet nothing, but the note must be the new lock's.
    Release();
    *this = Take(path);
}

void CLogLock::Release() {
    if (m_fd < 0)
        return;
    // The note is removed only while this window's lock still keeps others from writing theirs.
    if (ReadNote(m_strPath).user == UserName())
        ::unlink(Native(NotePath(m_strPath)).constData());
    ::close(m_fd);
    m_fd = -1;
    m_strPath.clear();
}
