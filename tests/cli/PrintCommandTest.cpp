// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"
#include "support/ExampleLog.h"
#include "support/FixedToday.h"

#include <gtest/gtest.h>

namespace {

// Everything the print options or the open step would refuse exits 2 with its message, before
// any page is drawn, and leaves no PDF.
TEST(PrintCommand, RefusalsExitTwoAndLeaveNoPdf) {
    const FixedToday today{QDate(2027, 6, 30)};
    CliFolder folder;
    const QString log = folder.Put(QStringLiteral("lumo.log"), ExampleBytes());
    const QString missing = folder.Path(QStringLiteral("missing.log"));
    const QString pdf = folder.Path(QStringLiteral("out.pdf"));
    const auto s = [](const char* text) { return QString::fromLatin1(text); };
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{s("print"), s("trips"), log}, "usage: tresslin-cli"},
        {{s("print"), s("journeys"), log, pdf}, "usage: tresslin-cli"},
        {{s("print"), s("trips"), log, pdf, s("--from")}, "usage: tresslin-cli"},
        {{s("print"), s("trips"), log, pdf, s("--since"), s("01/01/94")}, "usage: tresslin-cli"},
        {{s("print"), s("trips"), log, pdf, s("--from"), s("01/01/94"), s("--from"), s("02/01/94")},
         "usage: tresslin-cli"},
        {{s("print"), s("summary"), log, pdf, s("--from"), s("01/01/94"), s("--to"), s("02/01/94")},
         "usage: tresslin-cli"},
        {{s("print"), s("trips"), log, pdf, s("--from"), s("01/01/94")},
         "Both ending and beginning dates must be entered in the proper format.\n"},
        {{s("print"), s("expenses"), log, pdf, s("--to"), s("01/01/94")},
         "Both ending and beginning dates must be entered in the proper format.\n"},
        {{s("print"), s("trips"), log, pdf, s("--from"), QString(), s("--to"), s("01/01/94")},
         "Both ending and beginning dates must be entered in the proper format.\n"},
        {{s("print"), s("trips"), log, pdf, s("--from"), s("4/5/94"), s("--to"), s("12/31/94")},
         "4/5/94: Date format must be mm/dd/yy\nExample : 04/18/94\n"},
        {{s("print"), s("maintenance"), log, pdf, s("--to"), s("12/31/1994"), s("--from"),
          s("01/01/94")},
         "12/31/1994: Date format must be mm/dd/yy\nExample : 04/18/94\n"},
        {{s("print"), s("trips"), log, pdf, s("--from"), s("03/31/94"), s("--to"), s("01/01/94")},
         "The beginning date 03/31/94 is after the ending date 01/01/94, so nothing would be "
         "printed.\n"},
        {{s("print"), s("trips"), log, pdf, s("--kind"), s("errand")},
         "the kind \"errand\" is none of Business, Personal, Commute, Medical, Charity and "
         "Moving\n"},
        {{s("print"), s("expenses"), log, pdf, s("--kind"), s("personal")}, "usage: tresslin-cli"},
        {{s("print"), s("trips"), log, pdf, s("--kind"), s("personal"), s("--kind"), s("medical")},
         "usage: tresslin-cli"},
        {{s("print"), s("summary"), missing, pdf}, "missing.log"},
        {{s("print"), s("tax"), s("--year"), s("1995"), s("--rate"), s("0.3"), log},
         "usage: tresslin-cli"},
        {{s("print"), s("tax"), s("--year"), s("1995"), s("--year"), s("1996"), log, pdf},
         "usage: tresslin-cli"},
        {{s("print"), s("tax"), s("--year"), s("95"), s("--rate"), s("0.3"), log, pdf},
         "Please enter an integer between 1947 and 2046.\n"},
        {{s("print"), s("tax"), s("--rate"), s("-1"), s("--year"), s("1995"), log, pdf},
         "Please enter a rate from 0 to 10 dollars a mile, with at most four decimals, such as "
         "0.655.\n"},
        {{s("print"), s("tax"), s("--year"), s("1995"), s("--rate"), s("1234567"), log, pdf},
         "Please enter a rate from 0 to 10 dollars a mile"},
        {{s("print"), s("tax"), s("--year"), s("1995"), s("--rate"), s("0.3"), missing, pdf},
         "missing.log"},
        {{s("print"), s("tax"), s("--year"), s("1995"), s("--rate"), s("0.3"), log, missing, pdf},
         "missing.log"},
        {{s("print"), s("tax"), s("--year"), s("1995"), s("--rate"), s("0.3"), s("--year-start"),
          s("02/29"), log, pdf},
         "02/29: Please enter the day the tax year starts on as mm/dd"},
        {{s("print"), s("tax"), s("--year"), s("1995"), s("--rate"), s("0.3"), s("--band"),
          s("10,000:0.25"), log, pdf},
         "10,000:0.25: Please enter the band"},
        {{s("print"), s("tax"), s("--year"), s("1995"), s("--rate"), s("0.3"), s("--charity-rate"),
          s("0,14"), log, pdf},
         "Please enter a rate from 0 to 10 dollars a mile"},
        {{s("print"), s("tax"), s("--year"), s("1995"), s("--kind"), s("medical"), log, pdf},
         "usage: tresslin-cli"},
        {{s("print"), s("year"), s("--year-start"), s("4/6"), s("--year"), s("1995"), log, pdf},
         "4/6: Please enter the day the tax year starts on as mm/dd"},
        {{s("print"), s("year"), s("--year-start"), s("04/06"), log, pdf}, "usage: tresslin-cli"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.code, exitRefused) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.constData();
        EXPECT_FALSE(QFile::exists(pdf)) << c.args.join(u' ').toStdString();
    }
}

// Cut inside the maintenance entry: the pages of what was read are written, and the damage is
// told and exits 1.
TEST(PrintCommand, ADamagedLogPrintsWhatWasReadAndExitsOne) {
    CliFolder folder;
    // The cut leaves four of the eight characters of the maintenance date, so both trips are whole
    // while the maintenance entry and the expenses are lost.
    const QString log = folder.Put(QStringLiteral("cut.log"), ExampleBytes().left(0xC4));
    const auto s = [](const char* text) { return QString::fromLatin1(text); };
    // The first text of each job is what to print and also names its PDF; the rest are options,
    // which go before the two paths.
    const QStringList jobs[] = {
        {s("trips")},
        {s("summary")},
        {s("tax"), s("--year"), s("1994"), s("--rate"), s("0.3")},
    };
    for (const QStringList& job : jobs) {
        const QString pdf = folder.Path(job[0] + s(".pdf"));
        const CliRun run = Cli(QStringList{s("print")} + job + QStringList{log, pdf});
        EXPECT_EQ(run.code, exitFindings) << job[0].toStdString();
        EXPECT_TRUE(run.err.contains(
            "\nThis log is damaged: only the entries before the damage could be read."))
            << run.err.constData();
        // A PDF file begins with this signature; a missing or empty file reads as no bytes and
        // fails here.
        EXPECT_TRUE(ReadBytes(pdf).startsWith("%PDF-")) << job[0].toStdString();
    }
}

} // namespace
