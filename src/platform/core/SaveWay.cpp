// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SaveWay.h"

#include <fcntl.h>
#include <unistd.h>
#include <vector>

SaveWay ChooseSaveWay(const SaveSituation& s) {
    if (s.file.st_nlink > 1 || !s.bFolderWritable)
        return SaveWay::inPlace;
    // Only root may give a file away; others may pass it to a group of their own, and a new
    // file in a set-group-id folder has the folder's group from the start.
    if (s.euid == 0)
        return SaveWay::rename;
    const gid_t newGroup = (s.folder.st_mode & S_ISGID) ? s.folder.st_gid : s.egid;
    if (s.file.st_uid != s.euid || (s.file.st_gid != newGroup && !s.bInFileGroup))
        return SaveWay::inPlace;
    return SaveWay::rename;
}

SaveSituation SituationOf(int dirFd, const struct stat& old) {
    SaveSituation s{};
    s.file = old;
    ::fstat(dirFd, &s.folder);
    s.euid = ::geteuid();
    s.egid = ::getegid();
    s.bInFileGroup = old.st_gid == s.egid;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(count > 0 ? count : 0));
    if (count > 0 && ::getgroups(count, groups.data()) == count) {
        for (const gid_t group : groups)
            s.bInFileGroup = s.bInFileGroup || group == old.st_gid;
    }
    s.bFolderWritable = ::faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) == 0;
    return s;
}
