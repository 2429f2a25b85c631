// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

// The hold of one TRESSLIN window on a log: an advisory lock on an open file description of
// the log, so that another window, another instance, tresslin-cli or another machine through a
// shared folder that carries locks sees it, whichever process it is. Who holds it is told by a
// small hidden file beside the log that the holder writes once it has the lock; it is believed
// only while the lock is held, so a holder that was killed leaves nothing that is believed.
class CLogLock {
public:
    struct Holder {
        QString user; // empty when not known
        QString host;
        QDateTime since;
    };

    CLogLock() = default;
    ~CLogLock();
    CLogLock(CLogLock&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)), m_strPath(std::move(other.m_strPath)) {}
    CLogLock& operator=(CLogLock&& other) noexcept;
    CLogLock(const CLogLock&) = delete;
    CLogLock& operator=(const CLogLock&) = delete;

    // Takes the lock on the log at `path`. When another holds it, the lock returned is not
    // held and `pElsewhere` (when given) says who; a file that cannot be locked at all (none
    // there, not a regular file, a file system without locks) gives a lock not held, and no
    // holder.
    static CLogLock Take(const QString& path, std::optional<Holder>* pElsewhere = nullptr);
    // Who holds the log at `path` locked, when someone does.
    static std::optional<Holder> HolderOf(const QString& path);
    // "USER on HOST since TIME", as far as it is known; empty when nothing is.
    static QString Describe(const Holder& holder);
    // The message `nID` for the log called `name`: %1 the name, %2 " (USER on HOST since
    // TIME)" or nothing when nobody is known.
    static QString Message(unsigned nID, const QString& name, const Holder& holder);

    bool IsHeld() const { return m_fd >= 0; }
    // Moves the hold to the file now at the log's path, after a save put a new file there.
    void Renew();
    void Release();

private:
    int m_fd = -1;
    QString m_strPath;
};
