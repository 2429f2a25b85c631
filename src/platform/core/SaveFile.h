#pragma once

#include "platform/core/File.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <memory>
#include <sys/types.h>

class CFileLayer;
struct BackupPlace;
struct stat;

// A log being saved: written to a temporary file beside the file it replaces and put in that
// file's place only by Commit (flush, sync, rename, sync the folder). A symbolic link is followed
// to the file it leads to, which is the one replaced, so the link stays a link.
//
// The temporary file's name is random, made with O_EXCL and made again on a clash, so that
// nobody can take it first. Where the file system allows, the file has no name until just
// before the rename, so only a save killed in that instant leaves it behind; elsewhere it has
// its name from the start. Either way it is locked while it has a name, and a save removes the
// unlocked, long unwritten files under its log's prefix that killed saves left, so leftovers
// do not pile up. Destroyed without a commit, it removes the temporary file and the target
// stays as it was.
//
// Where a rename would lose something (ChooseSaveWay), the log is rewritten in place instead:
// first copied whole to a backup (SaveBackup.h), then written over, cut to its new length and
// synced, and the backup removed. A failure or a kill after the copy leaves the backup, which
// the next open of the log offers to put back.
class CSaveFile : public CFile {
public:
    // Throws CFileException when the target may not be replaced or no temporary file can be made.
    CSaveFile(CFileLayer& layer, const QString& path);
    ~CSaveFile() override;
    CSaveFile(const CSaveFile&) = delete;
    CSaveFile& operator=(const CSaveFile&) = delete;

    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override;
    std::int64_t GetPosition() const override { return m_nPosition; }
    void Seek(std::int64_t position) override;
    std::int64_t GetLength() const override { return m_nLength; }
    void Flush() override;
    QString GetFilePath() const override { return m_strPath; }

    // Throws CFileException. Up to the rename the target is untouched; a failure to sync the
    // folder after it is still reported, since the new file might not outlive a crash.
    void Commit();

private:
    void Open();
    void OpenTemporary(const struct stat& old, bool replacing);
    // Opens the log itself for writing, once its bytes are safe in a backup.
    void OpenInPlace(const struct stat& old);
    // Copies the log to a backup at `place`; 0 or an errno.
    int MakeBackup(const BackupPlace& place);
    void Release() noexcept;
    // Gives a fresh random temporary name a file through `make` (0 or -1 and errno, as a
    // system call), with another name when the name is taken.
    template <typename Make> QByteArray Claim(const QByteArray& prefix, Make make) const;
    // Gives the written file the set-id bits of the file it replaces back.
    void KeepSetIdBits() const;
    bool HoldsTempName() const;
    // The file exception for the system error `err` (EIO when 0), and the access-denied one
    // that keeps `err`, for what the save will not do.
    [[noreturn]] void ThrowErrno(int err) const;
    [[noreturn]] void ThrowAccessDenied(int err) const;

    CFileLayer& m_layer;
    QString m_strPath;
    QByteArray m_target;     // the replaced file, links followed
    QByteArray m_name;       // the replaced file's name in its folder
    QByteArray m_tempPrefix; // of this log's temporary names
    QByteArray m_tempName;   // in the same folder
    static constexpr int kNameAttempts = 16;
    int m_dirFd = -1;
    int m_fd = -1; // the temporary file; holds its lock until it is renamed or removed
    static constexpr std::size_t kStreamBufferSize = 256 * 1024;
    std::unique_ptr<char[]> m_streamBuffer; // m_fp's buffer; it outlives the stream
    std::FILE* m_fp = nullptr;
    mode_t m_keptMode = 0;   // the replaced file's mode
    bool m_bInPlace = false; // m_fd is the log itself
    bool m_bUnnamed = false;
    bool m_bNamed = false; // the temporary name is ours to rename or remove
    std::int64_t m_nPosition = 0;
    std::int64_t m_nLength = 0;
};

// Saves `bytes` as the whole file at `path` through a CSaveFile of `layer`: the file is replaced
// only once they are all written and synced. Throws CFileException.
void SaveFileBytes(CFileLayer& layer, const QString& path, const QByteArray& bytes);
