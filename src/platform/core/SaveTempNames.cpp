#include "platform/core/SaveTempNames.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A live save holds its file locked from the moment it has a name; only in the instant between
// making a named file and locking it, or where files cannot be locked at all, does the file's
// age tell a live save from a dead one. No save goes this long without writing.
constexpr std::time_t kLeftoverAge = std::time_t{10} * 60;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the file under `name` when a killed save left it.
void RemoveLeftover(int dirFd, const char* name) {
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
        st.st_mtime < std::time(nullptr) - kLeftoverAge &&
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

QByteArray RandomTempName(const QByteArray& prefix) {
    const quint64 random = QRandomGenerator::system()->generate64();
    return prefix + '-' +
           QByteArray::number(static_cast<qulonglong>(random), 16).rightJustified(16, '0');
}

void RemoveLeftovers(int dirFd, const QByteArray& prefix) {
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    // Collected first: removing while listing may make the listing skip names.
    std::vector<QByteArray> found;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith(prefix))
            found.push_back(name);
    }
    ::closedir(dir);
    for (const QByteArray& name : found)
        RemoveLeftover(dirFd, name.constData());
}
