// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SaveFileAttributes.h"

#include <cerrno>
#include <set>
#include <string>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>

namespace {

// The names in a list from listxattr(2): each ends with a zero byte.
std::set<std::string> Names(const std::string& list) {
    std::set<std::string> names;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find('\0', at);
        names.insert(list.substr(at, end - at));
        at = end == std::string::npos ? list.size() : end + 1;
    }
    return names;
}

// Asks `get` for the size first, then for the bytes; the value may grow in between.
template <typename Get> std::string Fetch(Get get) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size <= 0)
            return {};
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = get(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE)
            return {};
    }
    return {};
}

void KeepExtendedAttributes(int fd, const char* oldPath) {
    const std::set<std::string> wanted =
        Names(Fetch([&](char* buffer, std::size_t n) { return ::llistxattr(oldPath, buffer, n); }));
    // A new file may have been given an ACL from its folder's default; the old file decides.
    for (const std::string& name :
         Names(Fetch([&](char*buffer, std::size_t n) { return ::flistxattr(fd, buffer, n); }))) {
        if (!wanted.contains(name))
            ::fremovexattr(fd, name.c_str());
    }
    for (const std::string& name : wanted) {
        errno = 0;
        const std::string value = Fetch([&](char* buffer, std::size_t n) {
            return ::lgetxattr(oldPath, name.c_str(), buffer, n);
        });
        if (value.empty() && errno != 0)
            continue;
        ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
    }
}

} // namespace

void KeepFileAttributes(int fd, const struct stat& old, const QByteArray& oldPath) {
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
        // Only root may give a file away; anyone may pass it to a group of their own.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            std::ignore = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    // After the owner: changing it clears attributes such as file capabilities.
    KeepExtendedAttributes(fd, oldPath.constData());
    // Last: changing the owner clears the set-id bits, and an ACL brings its own group bits.
    ::fchmod(fd, old.st_mode & 07777);
}
