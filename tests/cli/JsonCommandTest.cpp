// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"
#include "ExampleJson.h"
#include "support/ExampleLog.h"
#include "support/LogBytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// EXPECT is used because ASSERT cannot return from a function that gives a value. On text that is
// no object the failure is recorded and an empty object comes back.
QJsonObject Parsed(const QByteArray& json) {
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    EXPECT_TRUE(doc.isObject()) << json.constData();
    return doc.object();
}

TEST(JsonCommand, PrintsTheWorkedExample) {
    CliFolder folder;
    const QByteArray log = ExampleBytes();
    // The cuts at fixed offsets in these tests hold only for this exact layout, so a change of
    // size should show here first.
    ASSERT_EQ(log.size(), 262);
    const CliRun run = folder.Json(log);
    EXPECT_EQ(run.code, exitWhole);
    EXPECT_EQ(run.out.toStdString(), exampleJson);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
}

TEST(JsonCommand, BuildWritesTheWorkedExampleByteForByte) {
    CliFolder folder;
    const CliRun run = folder.Build(exampleJson);
    ASSERT_EQ(run.code, exitWhole) << run.err.constData();
    // The lists byte for byte, then the block with the build's record.
    ExpectBuilt(ReadBytes(folder.Path(QStringLiteral("out.log"))), ExampleBytes());
}

// A trip edited in the JSON between json and build was changed outside TRESSLIN: the built log's
// history names it before the build's own record; JSON built as json wrote it adds the build's
// record only.
TEST(JsonCommand, BuildPutsTheEntriesEditedInTheJsonOnTheHistory) {
    CliFolder folder;
    ASSERT_EQ(folder.Build(exampleJson).code, exitWhole);
    const CliRun printed = Cli({QStringLiteral("json"), folder.Path(QStringLiteral("out.log"))});
    ASSERT_EQ(printed.code, exitWhole);
    QByteArray edited = printed.out;
    edited.replace(R"("memo": "Client visit")", R"("memo": "Client visit, Leeds")");
    ASSERT_NE(edited, printed.out);
    for (const bool bEdited : {false, true}) {
        SCOPED_TRACE(bEdited ? "edited" : "as printed");
        ASSERT_EQ(folder.Build(bEdited ? edited : printed.out).code, exitWhole);
        CTresslinDoc doc;
        ReadLog(ReadBytes(folder.Path(QStringLiteral("out.log"))), doc);
        const std::vector<HistoryRecord>& records = doc.History().records;
        ASSERT_EQ(records.size(), bEdited ? 3U : 2U);
        EXPECT_EQ(records.back().what, HistoryWhat::built);
        EXPECT_FALSE(doc.History().outside);
        if (!bEdited)
            continue;
        const HistoryRecord& outside = records[1];
        EXPECT_EQ(outside.what, HistoryWhat::changedOutside);
        EXPECT_EQ(outside.note, u"1 trip differs from its history"_s);
        ASSERT_EQ(outside.entries.size(), 1U);
        EXPECT_EQ(HistoryLine(outside).section(u'|', 1).trimmed().toStdString(),
                  "trips: complete=1 date=04/18/94 memo=\"Client visit, Leeds\" start=500 end=650 "
                  "total=150 kind=business destination=\"\"");
        // The log is as its history says, and the change made outside is on it.
        const CliRun verify =
            Cli({QStringLiteral("verify"), folder.Path(QStringLiteral("out.log"))});
        EXPECT_EQ(verify.code, exitWhole);
        EXPECT_EQ(verify.out.toStdString(),
                  (u"intact\non record: changed outside TRESSLIN, found "_s +
                   HistoryTimeText(outside.when) + u": 1 trip differs from its history\n"_s)
                      .toStdString());
    }
}

TEST(JsonCommand, TextsAreTheBytesReadAsWindows1252) {
    LogBytes b;
    // The three texts become year, make and model. The last is given its length, 2, because its
    // first byte is a NUL that would otherwise end it at once.
    b.Str("\x80\xE9\x81").Str("a\"b\\c\n").Str(std::string_view("\x00\x1F", 2));
    b.I32(0).I32(0).I32(0).I32(0).Str("").Str("").F32(0.0f);
    b.Trip(0, "", "", 0, 0, 0).U16(0).U16(0).U16(0);
    CliFolder folder;
    const CliRun run = folder.Json(b.bytes());
    ASSERT_EQ(run.code, exitWhole) << run.err.constData();
    // The middle piece is an ordinary literal, so its escapes become real characters: 0x80 is the
    // euro sign, 0xE9 is e acute, and 0x81 comes out as U+0081. They are printed as they are,
    // while quotes, backslashes and control characters below 0x20 are escaped.
    EXPECT_NE(run.out.indexOf(R"("year": ")"
                              "\u20AC\u00E9\u0081"
                              R"(")"),
              -1)
        << run.out.constData();
    EXPECT_NE(run.out.indexOf(R"("make": "a\"b\\c\n")"), -1) << run.out.constData();
    EXPECT_NE(run.out.indexOf(R"("model": "\u0000\u001f")"), -1) << run.out.constData();
}

// A log whose first reading meets a reference to an index never given out, and whose reading as
// the older layout meets one as well.
QByteArray RefusedLog() {
    LogBytes b;
    b.Str("").Str("").Str("").I32(0).I32(0).I32(0).I32(0).Str("").Str("").F32(0.0f);
    // Read straight, the trip is followed by a count of 1 and the tag 5. A reading without the
    // expense total text and amount starts the trip five bytes earlier and ends it five bytes
    // earlier, before the top byte of the end mileage. From there the bytes 01 00 05 00 again give
    // a count of 1 and the tag 5.
    b.Trip(0, "", "", 0, 0x01000000, 0x00000500).U16(1).U16(5);
    return b.bytes();
}

TEST(JsonCommand, ExitsTwoWithTheProgramsMessageWhenOpeningWouldFail) {
    CliFolder folder;
    const CliRun refused = folder.Json(RefusedLog());
    EXPECT_EQ(refused.code, exitRefused);
    EXPECT_EQ(refused.err, "Unexpected file format.\n");
    EXPECT_TRUE(refused.out.isEmpty());

    const QString missing = folder.Path(QStringLiteral("missing.log"));
    const CliRun notFound = Cli({QStringLiteral("json"), missing});
    EXPECT_EQ(notFound.code, exitRefused);
    EXPECT_EQ(QString::fromUtf8(notFound.err),
              missing + QStringLiteral("\nCannot find this file.\nPlease verify that the correct "
                                       "path and file name are given.\n"));
    EXPECT_TRUE(notFound.out.isEmpty());
}

TEST(JsonCommand, ReadsTheOlderLayout) {
    CliFolder folder;
    const CliRun run = folder.Json(ExampleOlderBytes());
    ASSERT_EQ(run.code, exitWhole) << run.err.constData();
    const QJsonObject json = Parsed(run.out);
    EXPECT_EQ(json[u"layout"].toString(), u"older");
    EXPECT_TRUE(json[u"damaged"].isNull());
    EXPECT_EQ(json[u"expenseTotalText"].toString(), u"");
    EXPECT_EQ(json[u"expenseTotal"].toDouble(), 0.0);
    EXPECT_EQ(json[u"trips"].toArray().size(), 1);
    EXPECT_EQ(json[u"trips"][0][u"memo"].toString(), u"Depot");
    EXPECT_TRUE(json[u"maintenance"].toArray().isEmpty());
    EXPECT_TRUE(json[u"expenses"].toArray().isEmpty());
}

TEST(JsonCommand, ExitsOneWithWhatADamagedLogHeld) {
    QByteArray renamed = ExampleBytes();
    renamed[0xE6] = 'f'; // "CExpensf"
    // The offset is where the value that failed begins, not where the data stops. The maintenance
    // date starts at 0xBF and keeps four of its eight characters; the second trip's date starts at
    // 0x8D and keeps seven. The class tag starts at 0xD9, six bytes before its name, whose last
    // letter is at 0xE6.
    const struct {
        const char* name;
        QByteArray log;
        const char* error;
        int offset;
        qsizetype trips, maintenance;
    } cases[] = {
        {"cut inside the maintenance date", ExampleBytes().left(0xC4), "end of data", 0xBF, 2, 0},
        {"cut inside the second trip", ExampleBytes().left(0x95), "end of data", 0x8D, 1, 0},
        {"unknown expense class", renamed, "bad class", 0xD9, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliFolder folder;
        const CliRun run = folder.Json(c.log);
        EXPECT_EQ(run.code, exitFindings);
        // Here the damage is told inside the JSON, so stderr stays empty.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
        const QJsonObject json = Parsed(run.out);
        EXPECT_EQ(json[u"layout"].toString(), u"current");
        EXPECT_EQ(json[u"damaged"][u"error"].toString(), QString::fromUtf8(c.error));
        EXPECT_EQ(json[u"damaged"][u"offset"].toInteger(), c.offset);
        EXPECT_EQ(json[u"make"].toString(), u"Lumo");
        EXPECT_EQ(json[u"trips"].toArray().size(), c.trips);
        EXPECT_EQ(json[u"maintenance"].toArray().size(), c.maintenance);
        EXPECT_TRUE(json[u"expenses"].toArray().isEmpty());
    }
}

TEST(JsonCommand, UsageErrorsExitTwoAndHelpPrintsTheUsage) {
    const QStringList cases[] = {
        {},
        {QStringLiteral("json")},
        {QStringLiteral("json"), QStringLiteral("a.log"), QStringLiteral("b.log")},
        {QStringLiteral("build"), QStringLiteral("a.json")},
        {QStringLiteral("dump"), QStringLiteral("a.log")},
    };
    for (const QStringList& args : cases) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, exitRefused) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("usage: tresslin-cli json FILE.log\n"));
        EXPECT_TRUE(run.out.isEmpty());
    }
    for (const QString& help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CliRun run = Cli({help});
        EXPECT_EQ(run.code, exitWhole);
        EXPECT_TRUE(run.out.startsWith("usage: tresslin-cli json FILE.log\n"));
        EXPECT_TRUE(run.err.isEmpty());
    }
}

} // namespace
