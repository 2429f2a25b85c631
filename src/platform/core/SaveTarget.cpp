// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SaveTarget.h"

#include "platform/core/Exceptions.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int maxLinkHops = 40; // as many as the system follows in one path

} // namespace

QByteArray Folder(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray FileName(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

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
