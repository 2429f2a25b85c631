#pragma once

#include <QString>

#include <cstddef>
#include <cstdio>
#include <memory>

class CFile;
class CSaveFile;

// How the open and save steps reach the disk. Saving goes through four low-level steps (write,
// flush, sync, rename), each a virtual call that sets errno when it fails, so that a test's
// layer can fail at exactly the step it wants.
class CFileLayer {
public:
    virtual ~CFileLayer() = default;

    // Opens an existing file for reading; throws CFileException.
    virtual std::unique_ptr<CFile> OpenForRead(const QString& path);
    // A file that replaces `path` only when committed, keeping the old file's permissions;
    // until then, and after any failure, the old file is untouched. A target that exists and
    // may not be written is refused as access denied. Throws CFileException.
    virtual std::unique_ptr<CSaveFile> CreateForSave(const QString& path);

    virtual std::size_t Write(std::FILE* fp, const void* buffer, std::size_t n);
    virtual int Flush(std::FILE* fp);
    virtual int Sync(int fd);
    virtual int Rename(const char* from, const char* to);
};
