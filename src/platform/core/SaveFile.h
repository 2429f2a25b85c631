// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/File.h"
#include "platform/core/MemFile.h"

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
// The temporary file is made with O_EXCL under one of its log's numbered names (SaveTempNames.h),
// so that nobody can take it first. Where the file system allows, the file has no name until
// just before the rename, so only a save killed in that instant leaves it behind; elsewhere it
// has its name from the start. Either way it is locked while it has a name, and a save removes
// the unlocked files under its log's names that killed saves left, so leftovers do not pile up.
// Destroyed without a commit, it removes the temporary file and the target stays as it was.
//
// Where a rename would lose something (ChooseSaveWay), the log is rewritten in place instead.
// The new log is kept in memory until the commit, which first writes a backup holding the old
// log and the length and hash of the new one (SaveBackup.h), then writes the log over, cuts it
// to its new length, syncs it and removes the backup. A failure or a kill after the backup is
// written leaves it, for the next open to judge.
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
    // Opens the log itself, to be written at the commit.
    void OpenInPlace(const struct stat& old);
    // Opens the buffered stream on m_fd in `mode`.
    void OpenStream(const char* mode);
    void CommitInPlace();
    QByteArray ReadOldLog() const;
    // Writes `bytes` as the log's backup, at the first place that takes it.
    void BackUp(const QByteArray& bytes);
    // Writes `bytes` as the backup at `place`, holding it locked in m_backupFd; 0 or an errno.
    int MakeBackup(const BackupPlace& place, const QByteArray& bytes);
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
    bool m_bInPlace = false; // m_fd is the log itself, written at the commit from m_pending
    CMemFile m_pending;
    int m_backupFd = -1; // the backup of a save in place, held locked while it is in use
    bool m_bUnnamed = false;
    bool m_bNamed = false; // the temporary name is ours to rename or remove
    std::int64_t m_nPosition = 0;
    std::int64_t m_nLength = 0;
};

// Removes what killed saves of the log at `path` left beside it and beside its backups: the
// files under their numbered temporary names that no live save holds.
void RemoveSaveLeftovers(const QString& path);

// Saves `bytes` as the whole file at `path` through a CSaveFile of `layer`: the file is replaced
// only once they are all written and synced. Throws CFileException.
void SaveFileBytes(CFileLayer& layer, const QString& path, const QByteArray& bytes);
