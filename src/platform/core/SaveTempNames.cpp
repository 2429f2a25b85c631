// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SaveTempNames.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the file under `name` when a killed save left it. A live save holds its file locked
// from the moment it has a name (an unnamed one is locked before it is given one); the lock
// goes with the process, so a file nobody holds is a dead save's.
void RemoveLeftover(int dirFd, const char* name) {
    // Nearly always there is none: asking for the name alone costs half of opening it.
    struct stat named {};
    if (::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
        return;
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::openat(dirFd, name, O_RDWR | flags);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(dirFd, name, O_RDONLY | flags);
    if (fd < 0)
        return;
    struct stat st {};
    struct stat now {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) &&
        ::fstatat(dirFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(st, now))
        ::unlinkat(dirFd, name, 0);
    ::close(fd);
}

} // namespace

QByteArray TempPrefix(const QByteArray& name) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return ".tresslin-" +
           QByteArray::number(static_cast<qulonglong>(hash), 16).rightJustified(16, '0');
}

QByteArray TempName(const QByteArray& prefix, int slot) {
    return prefix + '-' + QByteArray::number(slot);
}

QByteArray RandomTempName(const QByteArray& prefix) {
    const quint64 random = QRandomGenerator::system()->generate64();
    return prefix + '-' +
           QByteArray::number(static_cast<qulonglong>(random), 16).rightJustified(16, '0');
}

void RemoveLeftovers(int dirFd, const QByteArray& prefix) {
    for (int slot = 0; slot < kTempSlots; ++slot)
        RemoveLeftover(dirFd, TempName(prefix, slot).constData());
}
