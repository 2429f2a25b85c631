// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"
#include "ExampleJson.h"
#include "platform/core/SaveBackup.h"
#include "support/ExampleLog.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// A log a save in place left torn, with its backup beside it.
class WaitingBackupTest : public ::testing::Test {
protected:
    static QByteArray Written() { return QByteArray(ExampleBytes()).replace("Vester", "Vestra"); }
    static QByteArray Torn() { return Written().left(100); }
    void Leave(const QByteArray& log, const QByteArray& backup) const {
        WriteBytes(m_log, log);
        WriteBytes(m_backup, backup);
    }

    CliFolder m_folder;
    const ScopedEnv m_state{"XDG_STATE_HOME", m_folder.Path(u"state"_s)};
    const QString m_log = m_folder.Path(u"van.log"_s);
    const QString m_backup = m_folder.Path(u".van.log.tresslin-backup"_s);
};

TEST_F(WaitingBackupTest, EveryCommandOnTheLogRefusesNamingTheBackupAndWritesNothing) {
    Leave(Torn(), BackupBytes(ExampleBytes(), Written()));
    const QString other = m_folder.Put(u"other.log"_s, ExampleBytes());
    const QString csv = m_folder.Put(u"in.csv"_s, "Date,Start,End\n2026-01-03,730,800\n");
    const QString json = m_folder.Put(u"in.json"_s, exampleJson);
    const QString out = m_folder.Path(u"out"_s);
    const QList<QStringList> commands = {
        {u"json"_s, m_log},
        {u"check"_s, m_log},
        {u"csv"_s, u"trips"_s, m_log, out},
        {u"due"_s, m_log},
        {u"print"_s, u"trips"_s, m_log, out},
        {u"import"_s, u"trips"_s, m_log, csv, other},
        {u"import"_s, u"trips"_s, other, csv, m_log},
        {u"build"_s, json, m_log},
    };
    const QByteArray told =
        "tresslin-cli: " + m_log.toUtf8() +
        ": a save of this log did not finish. The log as it was before that save is kept in " +
        m_backup.toUtf8() +
        ".\nThe log now holds no entries, then a damaged part that cannot be read.\n"
        "That copy holds 4 entries, the last dated 04/20/94.\n"
        "Run `tresslin-cli restore " +
        m_log.toUtf8() + "` to put that copy back in place of the log, or `tresslin-cli " +
        "restore --discard " + m_log.toUtf8() + "` to keep the log as it is.\n";
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, exitRefused);
        EXPECT_EQ(run.err, told);
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_EQ(ReadBytes(m_log), Torn());
        EXPECT_EQ(ReadBytes(m_backup), BackupBytes(ExampleBytes(), Written()));
        EXPECT_EQ(ReadBytes(other), ExampleBytes());
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(WaitingBackupTest, RestorePutsTheCopyBackOrDiscardsItAndThenTheLogReadsAgain) {
    const QByteArray whole = BackupBytes(ExampleBytes(), Written());
    const QByteArray damaged = whole.left(whole.size() - 1);
    const struct {
        const char* name;
        QByteArray backup; // none when null
        QStringList args;
        int code;
        QByteArray said; // on stdout, or on stderr when refused
        QByteArray logAfter;
        bool backupStays;
    } cases[] = {
        {"put back",
         whole,
         {u"restore"_s, m_log},
         exitWhole,
         m_backup.toUtf8() + " is put back in place of " + m_log.toUtf8() + ".\n",
         ExampleBytes(),
         false},
        {"discarded",
         whole,
         {u"restore"_s, u"--discard"_s, m_log},
         exitWhole,
         m_backup.toUtf8() + " removed; " + m_log.toUtf8() + " stays as it is.\n",
         Torn(),
         false},
        {"a damaged copy is not put back",
         damaged,
         {u"restore"_s, m_log},
         exitRefused,
         "tresslin-cli: " + m_log.toUtf8() +
             ": a save of this log did not finish, and the copy of the log as it was before that "
             "save, kept in " +
             m_backup.toUtf8() +
             ", is damaged, so it cannot be put back.\nRun `tresslin-cli restore --discard " +
             m_log.toUtf8() + "` to keep the log as it is.\n",
         Torn(),
         true},
        {"a damaged copy is discarded",
         damaged,
         {u"restore"_s, u"--discard"_s, m_log},
         exitWhole,
         m_backup.toUtf8() + " removed; " + m_log.toUtf8() + " stays as it is.\n",
         Torn(),
         false},
        {"nothing waits",
         {},
         {u"restore"_s, m_log},
         exitRefused,
         "tresslin-cli: " + m_log.toUtf8() + ": no backup of this log is waiting.\n",
         Torn(),
         false},
        {"a needless backup goes unasked",
         BackupBytes(Torn(), Written()),
         {u"restore"_s, m_log},
         exitRefused,
         "tresslin-cli: " + m_log.toUtf8() + ": no backup of this log is waiting.\n",
         Torn(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(m_log, Torn());
        QFile::remove(m_backup);
        if (!c.backup.isNull())
            WriteBytes(m_backup, c.backup);
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.code, c.code) << run.err.constData();
        EXPECT_EQ(c.code == exitWhole ? run.out : run.err, c.said);
        EXPECT_EQ(ReadBytes(m_log), c.logAfter);
        EXPECT_EQ(QFile::exists(m_backup), c.backupStays);
        // Once nothing waits the log is read as it is.
        const CliRun json = Cli({u"json"_s, m_log});
        EXPECT_EQ(json.code, c.backupStays                  ? exitRefused
                             : c.logAfter == ExampleBytes() ? exitWhole
                                                            : exitFindings)
            << json.err.constData();
    }
}

} // namespace
