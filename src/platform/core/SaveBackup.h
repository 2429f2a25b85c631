// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A log rewritten in place is first copied to a backup, beside the log where the folder takes
// it, else in the user's state folder. The backup also says what the save is about to write
// (its length and SHA-256), and it is on disk before the log is touched; so the next open can
// tell a save that finished, or never began writing, from one that left the log torn.

// A place for the backup of a log: a folder and the name in it.
struct BackupPlace {
    QByteArray folder;
    QByteArray name;
    QByteArray Path() const { return folder + '/' + name; }
};

// Where the backup of the log at `target` (links followed) may be, in the order to try:
// beside the log, then in $XDG_STATE_HOME/tresslin (or ~/.local/state/tresslin).
std::vector<BackupPlace> BackupPlaces(const QByteArray& target);
// Makes the state folder of `place` when it does not exist yet; 0 or an errno.
int MakeBackupFolder(const BackupPlace& place);

// The bytes of the backup of the log `old` by a save that writes `written` over it.
QByteArray BackupBytes(const QByteArray& old, const QByteArray& written);

// What a backup means for the log beside it.
enum class BackupVerdict {
    saved,     // the log is what the save was writing: it finished
    untouched, // the log is as it was: the save never changed it
    torn,      // the log is neither, and the backup holds the log as it was
    damaged,   // the log is neither, and the backup holds no whole log to put back
};
struct BackupJudgement {
    BackupVerdict verdict;
    QByteArray old; // the log as it was, when the backup holds it whole
};
// Judges the backup bytes `backup` of the log whose bytes are now `log`.
BackupJudgement JudgeBackup(const QByteArray& log, const QByteArray& backup);

// A backup that waits for the user's word, since the log is neither what it was nor what the
// save was writing.
struct WaitingBackup {
    QString path;
    bool bDamaged = false; // holds no whole log to put back
    QByteArray old;        // the log as it was, unless damaged
    QByteArray log;        // the log as it is
};
// Looks for the backup a save in place of the log at `path` left, at its known names. One the
// log has made needless (the log is what that save was writing, or what it was before) is
// removed; one a live save holds is left alone; else it is returned, to wait.
std::optional<WaitingBackup> SettleBackup(const QString& path);
// Puts the log the backup holds back at `path`, in place, then removes the backup. Throws
// CFileException (invalidFile for a damaged backup).
void RestoreBackup(const WaitingBackup& backup, const QString& path);
// Removes the backup at `path` unless a live save holds it.
void RemoveBackup(const QByteArray& path);
// Removes what backups of the log at `target` a failed save left, once the log is whole.
void RemoveBackups(const QByteArray& target);
