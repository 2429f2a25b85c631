// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <sys/types.h>

class CFile;
class CSaveFile;

// How the open and save steps reach the disk. Saving goes through a few low-level steps (an
// unnamed file, write, flush, sync, rename), each a virtual call that sets errno when it fails,
// so that a test's layer can fail at exactly the step it wants; a save in place writes its
// backup through the same steps before the log.
class CFileLayer {
public:
    virtual ~CFileLayer() = default;

    // Opens an existing regular file for reading; throws CFileException.
    virtual std::unique_ptr<CFile> OpenForRead(const QString& path);
    // A file that replaces `path` (or the file a symbolic link at `path` leads to) only when
    // committed, keeping the old file's owner, group, mode and extended attributes; until then,
    // and after any failure, the old file is untouched, or, where it is rewritten in place, kept
    // whole in a backup. A target that exists and may not be
    // written, or is not a regular file, is refused as access denied. Throws CFileException.
    virtual std::unique_ptr<CSaveFile> CreateForSave(const QString& path);

    // A file without a name in the folder open as `dirFd`, or -1 with errno set; EOPNOTSUPP,
    // EISDIR or EINVAL say that the file system has no such files.
    virtual int OpenUnnamed(int dirFd, mode_t mode);
    virtual std::size_t Write(std::FILE* fp, const void* buffer, std::size_t n);
    virtual int Flush(std::FILE* fp);
    virtual int Sync(int fd);
    // Renames `from` to `to`, both in the folder open as `dirFd`.
    virtual int Rename(int dirFd, const char* from, const char* to);
};
