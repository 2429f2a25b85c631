#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A log rewritten in place is first copied to a backup, beside the log where the folder takes
// it, else in the user's state folder; the backup stays until the log is saved again whole, so
// a save that failed or was killed half-way leaves the log as it was in the backup.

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

// The backup a failed save of the log at `path` left, when it is the user's own; else empty.
QString FindBackup(const QString& path);
// Puts the backup's bytes back in the log at `path`, in place, then removes the backup.
// Throws CFileException.
void RestoreBackup(const QString& backup, const QString& path);
// Removes what backups of the log at `target` a failed save left, once the log is whole.
void RemoveBackups(const QByteArray& target);
