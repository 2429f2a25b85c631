// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupCommands.h"

#include "CliCommands.h"
#include "data/LogSummary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SaveBackup.h"

#include <QFile>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QByteArray Said(const QString& text) {
    return (u"tresslin-cli: "_s + text + u'\n').toUtf8();
}

} // namespace

bool BackupWaits(const QString& logPath, QByteArray& err) {
    const std::optional<WaitingBackup> backup = SettleBackup(logPath);
    if (!backup)
        return false;
    if (backup->bDamaged) {
        err += Said(u"%1: a save of this log did not finish, and the copy of the log as it was "
                    "before that save, kept in %2, is damaged, so it cannot be put back.\n"
                    "Run `tresslin-cli restore --discard %1` to keep the log as it is."_s.arg(
                        logPath, backup->path));
        return true;
    }
    err += Said(u"%1: a save of this log did not finish. The log as it was before that save is "
                "kept in %2.\nThe log now holds %3.\nThat copy holds %4.\n"
                "Run `tresslin-cli restore %1` to put that copy back in place of the log, or "
                "`tresslin-cli restore --discard %1` to keep the log as it is."_s.arg(
                    logPath, backup->path, LogSummary(backup->log), LogSummary(backup->old)));
    return true;
}

int RunRestore(const QString& logPath, bool discard, QByteArray& out, QByteArray& err) {
    const std::optional<WaitingBackup> backup = SettleBackup(logPath);
    if (!backup) {
        err += Said(u"%1: no backup of this log is waiting."_s.arg(logPath));
        return exitRefused;
    }
    if (discard) {
        RemoveBackup(QFile::encodeName(backup->path));
        out += (u"%1 removed; %2 stays as it is.\n"_s.arg(backup->path, logPath)).toUtf8();
        return exitWhole;
    }
    if (backup->bDamaged) {
        BackupWaits(logPath, err);
        return exitRefused;
    }
    try {
        RestoreBackup(*backup, logPath);
    } catch (const CFileException& e) {
        err += Said(u"%1: the copy in %2 could not be put back: %3."_s.arg(
            logPath, backup->path,
            QString::fromLocal8Bit(std::strerror(static_cast<int>(e.m_lOsError)))));
        return exitRefused;
    }
    out += (u"%1 is put back in place of %2.\n"_s.arg(backup->path, logPath)).toUtf8();
    return exitWhole;
}
