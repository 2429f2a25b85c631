// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RecoveryStore.h"

#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileLayer.h"
#include "platform/core/MemFile.h"
#include "platform/core/Object.h"
#include "platform/core/SaveFile.h"
#include "platform/core/Sha256.h"
#include "platform/core/StateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString copySuffix = u".log"_s;
const QString sidecarSuffix = u".where"_s;
const QByteArray logLine = "log\n";
const QByteArray untitledLine = "untitled\n";

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// A file of the user's own that is no link: a copy or its sidecar that may be read or replaced.
bool OwnRegularFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// Opens a copy's file for reading, never through a link, only when it is the user's own.
int OpenOwn(const QString& path, int flags) {
    const int fd = ::open(Native(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    // Checks the open descriptor, not the path, so the file examined is the very one that will be
    // read.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !OwnRegularFile(st))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The bytes of a copy's file, when it is the user's own and no larger than `nMax`.
std::optional<QByteArray> ReadOwn(const QString& path, qint64 nMax) {
    const int fd = OpenOwn(path, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size > nMax) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

// A name that is there already and is not the user's own regular file is not written over.
void RefuseForeign(const QString& path) {
    struct stat st {};
    // lstat looks at a link itself, not its target, so a link is refused. A name that does not
    // exist passes.
    if (::lstat(Native(path).constData(), &st) == 0 && !OwnRegularFile(st))
        CFileException::ThrowErrno(EACCES, path);
}

void SafeWrite(const QString& path, const QByteArray& bytes, CFileLayer& layer) {
    RefuseForeign(path);
    SaveFileBytes(layer, path, bytes);
}

// With neither slash nor dot allowed, a key cannot lead out of the folder. The names SetAside
// makes contain a dot, so they fail here and List leaves them out.
bool ValidKey(const QString& key) {
    if (key.isEmpty())
        return false;
    for (const QChar c : key) {
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || c == u'-'))
            return false;
    }
    return true;
}

} // namespace

CRecoveryStore::Hold::~Hold() {
    // Closing the descriptor also gives up its lock.
    if (m_fd >= 0)
        ::close(m_fd);
}

CRecoveryStore::Hold& CRecoveryStore::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        // The other Hold is left with -1, so the descriptor is closed only once.
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void CRecoveryStore::Hold::Share() {
    // Locking a descriptor that already has a lock converts it, here from exclusive to shared,
    // without waiting.
    if (m_fd >= 0)
        ::flock(m_fd, LOCK_SH | LOCK_NB);
}

CRecoveryStore::CRecoveryStore(QString folder) : m_strFolder(std::move(folder)) {}

QString CRecoveryStore::DefaultFolder() {
    return AfxStateFolder() + u"/recovery"_s;
}

// Returns an empty string on success, otherwise the reason to show. The store is marked unusable
// first, so each early return leaves it off.
QString CRecoveryStore::Prepare() {
    m_bUsable = false;
    const QByteArray folder = Native(m_strFolder);
    QDir().mkpath(QFileInfo(m_strFolder).absolutePath());
    // Only the parents come from mkpath; this folder is made with 0700, private from the start.
    // One that already exists is accepted here and examined below.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat st {};
    if (::lstat(folder.constData(), &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (S_ISLNK(st.st_mode))
        return u"it is a symbolic link"_s;
    if (!S_ISDIR(st.st_mode))
        return u"it is not a folder"_s;
    if (st.st_uid != ::geteuid())
        return u"it belongs to another user"_s;
    // Any permission for group or others counts: 0750 & 077 is 050 and is refused, 0700 gives 0.
    if ((st.st_mode & 077) != 0)
        return u"other users may use it"_s;
    m_bUsable = true;
    return {};
}

QString CRecoveryStore::KeyForPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    const QByteArray name = Native(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
    return u"log-"_s + QString::fromLatin1(Sha256(name).toHex());
}

QString CRecoveryStore::NewUntitledKey() {
    // 128 random bits, written as 32 hex digits, keep untitled documents apart without looking for
    // names in use.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return u"untitled-"_s +
           QString::fromLatin1(
               QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

QString CRecoveryStore::CopyPath(const QString& key) const {
    return m_strFolder + u'/' + key + copySuffix;
}

QString CRecoveryStore::SidecarPath(const QString& key) const {
    return m_strFolder + u'/' + key + sidecarSuffix;
}

QByteArray CRecoveryStore::Serialized(CObject& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.GetData();
}

bool CRecoveryStore::Write(const QString& key, const QByteArray& bytes, const Copy& where,
                           CFileLayer& layer) const {
    if (!m_bUsable || !ValidKey(key))
        CFileException::ThrowErrno(EACCES, CopyPath(key));
    const QByteArray sidecar = where.logPath.isEmpty() ? untitledLine + where.title.toUtf8()
                                                       : logLine + Native(where.logPath);
    // The sidecar first: a copy is never there without the name of its log.
    const bool bNewSidecar = ReadOwn(SidecarPath(key), kMaxSidecarBytes) != sidecar;
    if (bNewSidecar)
        SafeWrite(SidecarPath(key), sidecar, layer);
    SafeWrite(CopyPath(key), bytes, layer);
    return bNewSidecar;
}

std::optional<CRecoveryStore::Copy> CRecoveryStore::Find(const QString& key) const {
    if (!m_bUsable || !ValidKey(key))
        return std::nullopt;
    struct stat st {};
    if (::lstat(Native(CopyPath(key)).constData(), &st) != 0 || !OwnRegularFile(st))
        return std::nullopt;
    struct stat side {};
    if (st.st_size > kMaxCopyBytes || (::lstat(Native(SidecarPath(key)).constData(), &side) == 0 &&
                                       side.st_size > kMaxSidecarBytes)) {
        SetAside(key);
        return std::nullopt;
    }
    const std::optional<QByteArray> sidecar = ReadOwn(SidecarPath(key), kMaxSidecarBytes);
    if (!sidecar)
        return std::nullopt;
    Copy copy;
    copy.key = key;
    copy.time = QFileInfo(CopyPath(key)).lastModified();
    if (sidecar->startsWith(logLine))
        copy.logPath = QFile::decodeName(sidecar->mid(logLine.size()));
    else if (sidecar->startsWith(untitledLine))
        copy.title = QString::fromUtf8(sidecar->mid(untitledLine.size()));
    else
        return std::nullopt;
    if (copy.logPath.isEmpty() && copy.title.isEmpty())
        return std::nullopt;
    return copy;
}

std::vector<CRecoveryStore::Copy> CRecoveryStore::List() const {
    std::vector<Copy> copies;
    if (!m_bUsable)
        return copies;
    // The names are told apart by their ending here, not by a name filter: that would compile a
    // regular expression, and its library's pages, at every start.
    const QStringList names = QDir(m_strFolder).entryList(QDir::Files | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (!name.endsWith(sidecarSuffix))
            continue;
        if (std::optional<Copy> copy = Find(name.chopped(sidecarSuffix.size())))
            copies.push_back(std::move(*copy));
    }
    return copies;
}

CRecoveryStore::Hold CRecoveryStore::Take(const QString& key, bool exclusive) const {
    if (!m_bUsable || !ValidKey(key))
        return {};
    // The sidecar is locked because the copy is written anew on every Write.
    const int fd = OpenOwn(SidecarPath(key), O_RDONLY);
    if (fd < 0)
        return {};
    // Does not wait: if the lock conflicts with one held elsewhere, even through another
    // descriptor of this program, the result is an empty Hold.
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        return {};
    }
    return Hold(fd);
}

bool CRecoveryStore::SameAsFile(const QString& key, const QString& path) const {
    QFile file(path);
    if (QFileInfo(path).size() != QFileInfo(CopyPath(key)).size() ||
        !file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> copy = ReadOwn(CopyPath(key), kMaxCopyBytes);
    return copy && file.readAll() == *copy;
}

bool CRecoveryStore::Read(const QString& key, CObject& doc) const {
    const std::optional<QByteArray> bytes = ReadOwn(CopyPath(key), kMaxCopyBytes);
    if (!bytes)
        return false;
    try {
        CMemFile file(*bytes);
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
        ar.Close();
        // The copy was written by this program: read whole, it writes back to the same bytes.
        return Serialized(doc) == *bytes;
    } catch (...) {
        return false;
    }
}

// The copy goes first: if only the sidecar is left, Find ignores it.
void CRecoveryStore::Remove(const QString& key) const {
    if (!m_bUsable || !ValidKey(key))
        return;
    ::unlink(Native(CopyPath(key)).constData());
    ::unlink(Native(SidecarPath(key)).constData());
}

// Renames both files to a name that is no valid key, so the damaged copy is kept but no longer
// listed.
QString CRecoveryStore::SetAside(const QString& key) const {
    const QString aside =
        key + u".damaged-"_s + QDateTime::currentDateTime().toString(u"yyyyMMdd-hhmmss"_s);
    QString path = m_strFolder + u'/' + aside + copySuffix;
    ::rename(Native(CopyPath(key)).constData(), Native(path).constData());
    ::rename(Native(SidecarPath(key)).constData(),
             Native(m_strFolder + u'/' + aside + sidecarSuffix).constData());
    return path;
}
