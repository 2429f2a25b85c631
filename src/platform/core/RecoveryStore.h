// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class CFileLayer;
class CObject;

// The folder of recovery copies: for each log with changes not yet saved, the whole log as
// the log file encoding has it (KEY.log), and beside it what log it is (KEY.where: the log's
// path, or the title of a log that has none yet). The folder is the user's own, mode 0700; a
// folder or a file of another user, a symbolic link or a looser folder is never read or
// written, since a copy planted there would be opened as the user's own log.
class CRecoveryStore {
public:
    struct Copy {
        QString key;
        QString logPath; // empty for a log that has no file yet
        QString title;   // of such a log
        QDateTime time;  // when the copy was last written
    };

    // An instance's hold on one copy; while it lasts, another instance does not offer the copy.
    // It ends with the process however that ends, so a killed instance holds nothing.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(int fd) : m_fd(fd) {}
        ~Hold();
        Hold(Hold&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
        Hold& operator=(Hold&& other) noexcept;
        bool IsHeld() const { return m_fd >= 0; }
        // Lets other instances take the copy from now on.
        void Share();

    private:
        int m_fd = -1;
    };

    // `folder`: where the copies are; DefaultFolder() for the program's own.
    explicit CRecoveryStore(QString folder);
    // $XDG_STATE_HOME/tresslin/recovery, or ~/.local/state/tresslin/recovery without it.
    static QString DefaultFolder();
    const QString& GetFolder() const { return m_strFolder; }

    // Makes the folder when it is missing. Empty when it may be used, or why not.
    QString Prepare();
    bool IsUsable() const { return m_bUsable; }

    // The key of the log at `path`, the same for every name that reaches that file.
    static QString KeyForPath(const QString& path);
    // A key of its own for a log that has no file yet.
    static QString NewUntitledKey();
    QString CopyPath(const QString& key) const;

    // A log's copy: the bytes the log file encoding gives `doc`. Read where the document is.
    static QByteArray Serialized(CObject& doc);
    // Writes `bytes` (Serialized) as the copy under `key` through the safe save of `layer`,
    // with its log's path or title; throws CFileException. True when the sidecar was written
    // anew (a hold taken before is on the old one). Touches no document: it may run on any
    // thread.
    bool Write(const QString& key, const QByteArray& bytes, const Copy& where,
               CFileLayer& layer) const;
    // Larger than any log the program writes, and any sidecar: a file larger than that was
    // put there by someone else, and is set aside unread.
    static constexpr qint64 kMaxCopyBytes = 16 * 1024 * 1024;
    static constexpr qint64 kMaxSidecarBytes = 64 * 1024;

    // The copy under `key` when there is one that may be used.
    std::optional<Copy> Find(const QString& key) const;
    // Whether the copy under `key` holds the same bytes as the file at `path`.
    bool SameAsFile(const QString& key, const QString& path) const;
    // Every copy that may be used.
    std::vector<Copy> List() const;
    // This instance's hold on the copy under `key`; one that is not held when another instance
    // holds it (or there is no copy). `exclusive`: held while it is offered, so that two
    // instances starting at once do not both offer it.
    Hold Take(const QString& key, bool exclusive) const;
    // Reads the copy into `doc`; false when it is damaged: it does not read whole, or reads
    // to a log that is written back otherwise.
    bool Read(const QString& key, CObject& doc) const;
    void Remove(const QString& key) const;
    // Renames a damaged copy so that it is kept but never offered again; its new path.
    QString SetAside(const QString& key) const;

private:
    QString SidecarPath(const QString& key) const;

    QString m_strFolder;
    bool m_bUsable = false;
};
