// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// How a save puts the new log where the old one was.
enum class SaveWay {
    rename,  // a new file, renamed over the old one: atomic
    inPlace, // the old file itself rewritten, after a copy of it is made as a backup
};

// What the system says about a log that exists and may be written, and about its folder.
struct SaveSituation {
    struct stat file;
    struct stat folder;
    uid_t euid;
    gid_t egid;
    bool bInFileGroup;    // the log's group is one of the user's own
    bool bFolderWritable; // a new file may be made in the folder
};

// A rename gives the log's name a new file: other hard links keep the old one, and the new file
// is the saver's unless it may be handed back to the log's owner and group. Where a rename
// would lose any of that, or could not be done, the log is rewritten in place.
SaveWay ChooseSaveWay(const SaveSituation& s);

// The situation of the log whose status is `old`, in the folder open as `dirFd`.
SaveSituation SituationOf(int dirFd, const struct stat& old);
