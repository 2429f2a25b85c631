// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"
#include "ExampleJson.h"
#include "support/ExampleLog.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(CsvCommand, WritesEachListOfTheLog) {
    const struct {
        QString list;
        QByteArray csv;
    } cases[] = {
        {u"trips"_s, "\xEF\xBB\xBF"
                     "Date,Memo,Starting,Ending,Total,Complete,Kind,Destination\r\n"
                     "1994-04-18,Client visit,500,650,150,Yes,Business,\r\n"
                     "1994-04-19,Supplier,650,730,80,Yes,Business,\r\n"},
        {u"expenses"_s, "\xEF\xBB\xBF"
                        "Date,Category,Amount,Notes\r\n1994-04-18,Gas & Oil,25.00,Fill-up\r\n"},
        {u"maintenance"_s, "\xEF\xBB\xBF"
                           "Date,Odometer,Description\r\n1994-04-20,730,Oil change\r\n"},
    };
    CliFolder folder;
    const QString log = folder.Put(u"lumo.log"_s, ExampleBytes());
    for (const auto& c : cases) {
        const CliRun run = Cli({u"csv"_s, c.list, log, folder.Path(c.list + u".csv"_s)});
        EXPECT_EQ(run.code, exitWhole) << run.err.constData();
        EXPECT_EQ(ReadBytes(folder.Path(c.list + u".csv"_s)), c.csv) << c.list.toStdString();
    }
}

TEST(CsvCommand, RefusesAnUnknownListAndALogTheProgramWouldNotOpen) {
    CliFolder folder;
    const QString log = folder.Put(u"lumo.log"_s, ExampleBytes());
    const CliRun unknown = Cli({u"csv"_s, u"fuel"_s, log, folder.Path(u"out.csv"_s)});
    EXPECT_EQ(unknown.code, exitRefused);
    EXPECT_TRUE(unknown.err.startsWith("usage: tresslin-cli")) << unknown.err.constData();

    const CliRun missing =
        Cli({u"csv"_s, u"trips"_s, folder.Path(u"none.log"_s), folder.Path(u"out.csv"_s)});
    EXPECT_EQ(missing.code, exitRefused);
    EXPECT_TRUE(missing.err.contains("Cannot find this file.")) << missing.err.constData();
    // Entries lists hidden files too, so this shows that neither refused run left an output or a
    // temporary file behind.
    EXPECT_EQ(folder.Entries(), QStringList{u"lumo.log"_s});
}

TEST(CheckCommand, PrintsTheFindingsAndExitsOneWhenThereAreAny) {
    CliFolder folder;
    const CliRun clean = Cli({u"check"_s, folder.Put(u"lumo.log"_s, ExampleBytes())});
    EXPECT_EQ(clean.code, exitWhole);
    EXPECT_EQ(clean.out,
              "No problems found.\nPersonal driving between trips: 0 miles in 0 gaps.\n");

    // Personal driving between the trips is no finding; a trip's total that does not add up is.
    QByteArray json = exampleJson;
    // lastTrip comes earlier and also holds "start": 650, so the search begins at the trips key.
    // The first trip still ends at 650 while Supplier now starts at 660: a gap of 10 miles, and
    // 730 - 660 = 70 against the stored total of 80.
    const qsizetype trips = json.indexOf("\"trips\"");
    json.replace(json.indexOf("\"start\": 650", trips), 12, "\"start\": 660");
    ASSERT_EQ(folder.Build(json).code, exitWhole);
    const CliRun total = Cli({u"check"_s, folder.Path(u"out.log"_s)});
    EXPECT_EQ(total.code, exitFindings);
    EXPECT_EQ(total.out.toStdString(),
              "04/19/94 \"Supplier\": its total is 80 miles, but its ending less its starting "
              "mileage is 730 - 660 = 70 miles.\n"
              "Personal driving between trips: 10 miles in 1 gap.\n");
}

// Cut inside the maintenance entry: the trips and their totals were read whole.
TEST(CsvCheckCommand, SayWhenTheLogIsDamagedAndExitOne) {
    CliFolder folder;
    const QString log = folder.Put(u"cut.log"_s, ExampleBytes().left(0xC4));
    const CliRun check = Cli({u"check"_s, log});
    EXPECT_EQ(check.code, exitFindings);
    EXPECT_EQ(check.out,
              "No problems found.\nPersonal driving between trips: 0 miles in 0 gaps.\n");
    EXPECT_TRUE(check.err.contains(
        "\nThis log is damaged: only the entries before the damage could be read."))
        << check.err.constData();

    const CliRun csv = Cli({u"csv"_s, u"trips"_s, log, folder.Path(u"trips.csv"_s)});
    EXPECT_EQ(csv.code, exitFindings);
    EXPECT_TRUE(csv.err.contains(
        "\nThis log is damaged: only the entries before the damage could be read."))
        << csv.err.constData();
    EXPECT_TRUE(ReadBytes(folder.Path(u"trips.csv"_s))
                    .endsWith("1994-04-19,Supplier,650,730,80,Yes,Business,\r\n"));
}

} // namespace
