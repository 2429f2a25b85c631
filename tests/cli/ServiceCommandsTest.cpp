// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"
#include "data/TresslinDoc.h"
#include "platform/core/Profile.h"
#include "support/ExampleLog.h"
#include "support/FixedToday.h"

#include <QStandardPaths>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The example log's one service: "Oil change" on 04/20/94 at 730, its last mileage.
TEST(DueCommand, PrintsEachIntervalAndExitsOneWhenSomethingIsDue) {
    const FixedToday today{QDate(2026, 12, 25)};
    CliFolder folder;
    const QString log = folder.Put(u"lumo.log"_s, ExampleBytes());
    const struct {
        QStringList intervals;
        int code;
        QByteArray out;
    } cases[] = {
        {{u"Oil change=5000,"_s},
         exitWhole,
         "Oil change: ok, 0 miles and 392 months since last 04/20/94, Oil change at 730 (every "
         "5,000 miles)\n"},
        {{u"oil=5000,6"_s, u"Tires=40000,"_s},
         exitFindings,
         "oil: due, 0 miles and 392 months since last 04/20/94, Oil change at 730 (every 5,000 "
         "miles or 6 months)\n"
         "Tires: no record yet (every 40,000 miles)\n"},
    };
    for (const auto& c : cases) {
        QStringList args{u"due"_s, log};
        for (const QString& interval : c.intervals)
            args << u"--interval"_s << interval;
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, c.code) << run.err.constData();
        EXPECT_EQ(run.out, c.out);
    }
    const CliRun bad = Cli({u"due"_s, log, u"--interval"_s, u"Oil change"_s});
    EXPECT_EQ(bad.code, exitRefused);
    EXPECT_TRUE(bad.err.contains("NAME=MILES,MONTHS")) << bad.err.constData();

    // A log that cannot be read, whole or at all, tells nothing either way.
    const QString cut = folder.Put(u"cut.log"_s, ExampleBytes().left(0xC4));
    for (const QString& unreadable : {cut, folder.Path(u"none.log"_s)}) {
        const CliRun run = Cli({u"due"_s, unreadable, u"--interval"_s, u"Oil change=5000,"_s});
        EXPECT_EQ(run.code, exitRefused) << unreadable.toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << unreadable.toStdString();
    }
}

TEST(DueCommand, ReadsTheIntervalsOfTheSettings) {
    QStandardPaths::setTestModeEnabled(true);
    const QString path = CProfile::UserPath();
    QFile::remove(path);
    CliFolder folder;
    const QString log = folder.Put(u"lumo.log"_s, ExampleBytes());
    EXPECT_EQ(Cli({u"due"_s, log}).out, "No service intervals are set.\n");
    {
        CProfile profile(path);
        profile.WriteProfileString(u"Service Intervals"_s, u"Interval1"_s, u"Tires=40000,"_s);
        ASSERT_TRUE(profile.Flush());
    }
    const CliRun run = Cli({u"due"_s, log});
    EXPECT_EQ(run.code, exitWhole);
    EXPECT_EQ(run.out, "Tires: no record yet (every 40,000 miles)\n");
    QFile::remove(path);
}

// Rows dated in the log's closed period are refused, counted, and nothing is written.
TEST(ImportCommand, RefusesAFileWithRowsInTheClosedPeriod) {
    CliFolder folder;
    CTresslinDoc doc;
    doc.m_strExpenseTotal = CTresslinDoc::noExpenseTotal;
    doc.m_extension.closedThrough = "12/31/26";
    const QString log = folder.Put(u"closed.log"_s, doc.StateBytes());
    const QString csv = folder.Put(u"rows.csv"_s, "Date,Start,End,Purpose\n"
                                                  "2026-12-30,700,730,Late\n"
                                                  "2027-01-03,730,800,Client\n"
                                                  "2026-12-31,800,810,Later\n");
    const QString out = folder.Path(u"out.log"_s);
    const CliRun run = Cli({u"import"_s, u"trips"_s, log, csv, out});
    EXPECT_EQ(run.code, exitFindings);
    EXPECT_EQ(run.err, (csv + u": Entries through 12/31/26 are closed. 2 rows of the file are "
                              u"dated in that period.\n"_s)
                           .toUtf8());
    EXPECT_FALSE(QFile::exists(out));
}

TEST(ImportCommand, AddsTheRowsOrNamesTheRefusedAndWritesNothing) {
    CliFolder folder;
    const QString log = folder.Put(u"lumo.log"_s, ExampleBytes());
    const QString good = folder.Put(u"good.csv"_s, "Date,Start,End,Purpose\n"
                                                   "2026-01-03,730,800,Client\n");
    const CliRun run = Cli({u"import"_s, u"trips"_s, log, good, folder.Path(u"out.log"_s)});
    EXPECT_EQ(run.code, exitWhole) << run.err.constData();
    const CliRun json = Cli({u"json"_s, folder.Path(u"out.log"_s)});
    EXPECT_TRUE(json.out.contains(R"({"complete": 1, "date": "01/03/26", "memo": "Client", )"
                                  R"("start": 730, "end": 800, "total": 70, "kind": "business")"))
        << json.out.constData();
    EXPECT_TRUE(json.out.contains(R"("milesToDate": 300)")) << json.out.constData();

    // The same file again: its row is in the log already, so it is left out and counted.
    const QString out = folder.Path(u"out.log"_s);
    const CliRun twice = Cli({u"import"_s, u"trips"_s, out, good, folder.Path(u"twice.log"_s)});
    EXPECT_EQ(twice.code, exitWhole);
    EXPECT_EQ(twice.out, "0 added.\n");
    EXPECT_EQ(twice.err, "1 row is already in the log and was left out; --again adds it.\n");
    const CliRun again =
        Cli({u"import"_s, u"trips"_s, out, good, folder.Path(u"again.log"_s), u"--again"_s});
    EXPECT_EQ(again.code, exitWhole) << again.err.constData();
    EXPECT_EQ(again.out, "1 added.\n");
    EXPECT_TRUE(again.err.isEmpty()) << again.err.constData();
    EXPECT_EQ(Cli({u"json"_s, folder.Path(u"again.log"_s)}).out.count("\"memo\": \"Client\""), 2);

    const QString bad = folder.Put(u"bad.csv"_s, "Date,Start,End\n2026-01-03,730,800\n"
                                                 ",1,2\n2026-01-04,900,850\n"
                                                 "2026-01-05,-2147483648,2147483647\n");
    const CliRun refused = Cli({u"import"_s, u"trips"_s, log, bad, folder.Path(u"no.log"_s)});
    EXPECT_EQ(refused.code, exitFindings);
    EXPECT_EQ(refused.err,
              (bad + u":3: no date\n"_s + bad +
               u":4: the ending mileage 850 is below the starting mileage 900\n"_s + bad +
               u":5: the starting mileage -2147483648 is not an odometer reading "
               u"from 0 to 2,000,000,000\n"_s)
                  .toUtf8());
    EXPECT_FALSE(QFile::exists(folder.Path(u"no.log"_s)));

    // What is not a regular file is refused at once, before anything is read.
    for (const QString& unreadable : {folder.Path(u"none.csv"_s), u"/dev/zero"_s}) {
        const CliRun none =
            Cli({u"import"_s, u"expenses"_s, log, unreadable, folder.Path(u"no.log"_s)});
        EXPECT_EQ(none.code, exitRefused);
        EXPECT_TRUE(none.err.startsWith(unreadable.toUtf8() + '\n')) << none.err.constData();
        EXPECT_FALSE(QFile::exists(folder.Path(u"no.log"_s)));
    }
}

TEST(WritingCommands, RefuseALogOpenInTresslinAndReadOnesReadIt) {
    CliFolder folder;
    const QByteArray bytes = ExampleBytes();
    const QString log = folder.Put(u"lumo.log"_s, bytes);
    const QString csv = folder.Put(u"good.csv"_s, "Date,Start,End,Purpose\n"
                                                  "2026-01-03,730,800,Client\n");
    const QString json = folder.Put(u"lumo.json"_s, Cli({u"json"_s, log}).out);
    const QStringList writers[] = {{u"import"_s, u"trips"_s, log, csv, log},
                                   {u"build"_s, json, log}};
    const QString who = QStringLiteral("%1 is open in TRESSLIN elsewhere (%2 on %3 since ")
                            .arg(log, QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name),
                                 QSysInfo::machineHostName());
    {
        CTresslinDoc window; // as a window of the desktop program has it
        ASSERT_TRUE(window.TakeLock(log));
        for (const QStringList& args : writers) {
            const CliRun run = Cli(args);
            EXPECT_EQ(run.code, exitRefused) << args[0].toStdString();
            EXPECT_TRUE(run.err.startsWith(who.toUtf8())) << run.err.constData();
            EXPECT_TRUE(run.err.endsWith("), so it cannot be saved over.\n"))
                << run.err.constData();
        }
        EXPECT_EQ(ReadBytes(log), bytes);
        EXPECT_EQ(Cli({u"json"_s, log}).code, exitWhole);
        EXPECT_EQ(Cli({u"check"_s, log}).err, QByteArray());
    }
    // The window closed: the log is free again.
    const CliRun run = Cli(writers[0]);
    EXPECT_EQ(run.code, exitWhole) << run.err.constData();
    EXPECT_NE(ReadBytes(log), bytes);
    EXPECT_EQ(folder.Entries(), QStringList({u"good.csv"_s, u"lumo.json"_s, u"lumo.log"_s}));
}

} // namespace
