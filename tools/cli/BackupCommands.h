// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// True, with what waits said on `err`, when a save in place of the log at `logPath` did not
// finish and its backup waits for the user's word: no command reads or writes that log until
// `restore` has put the backup back or discarded it. A backup the log has made needless goes.
bool BackupWaits(const QString& logPath, QByteArray& err);

// `restore [--discard] FILE.log`: puts the waiting backup back in place of the log, or with
// `discard` removes it and keeps the log as it is.
int RunRestore(const QString& logPath, bool discard, QByteArray& out, QByteArray& err);
