// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"
#include "ExampleJson.h"
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "support/ExampleLog.h"
#include "tools/cli/LogToJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace {

// Random logs that reach every corner of the values: any byte in a text, lengths around the
// one-byte prefix limit, any 32-bit pattern in a mileage or an amount (NaN included).
class RandomLog {
public:
    // The same seed gives the same draws, so a failing log can be made again from the seed in the
    // trace.
    explicit RandomLog(unsigned seed) : m_random(seed) {}

    void Fill(CTresslinDoc& doc) {
        doc.m_strYear = Text();
        doc.m_strMake = Text();
        doc.m_strModel = Text();
        doc.m_lBeginMileage = Int();
        doc.m_lLastMileage = Int();
        doc.m_lBusinessMileage = Int();
        doc.m_lMilesToDate = Int();
        doc.m_strBusinessPct = Text();
        doc.m_strExpenseTotal = Text();
        doc.m_fExpenseTotal = Float();
        FillTrip(doc.m_lastTrip);
        // Count is drawn once, before the loop, and gives 0 to 5, so empty lists occur too. The
        // objects are handed to the document's lists as raw pointers.
        for (int n = Count(); n > 0; --n) {
            auto* trip = new CTrip;
            FillTrip(*trip);
            doc.m_tripList.AddTail(trip);
        }
        for (int n = Count(); n > 0; --n)
            doc.m_maintList.AddTail(new CMaintenance(Text(), Text(), Int()));
        for (int n = Count(); n > 0; --n)
            doc.m_expenseList.AddTail(new CExpense(Text(), Text(), Text(), Float()));
    }

private:
    void FillTrip(CTrip& trip) {
        // The low 16 bits are kept, so the flag takes values other than 0 and 1.
        trip.m_bComplete = static_cast<std::uint16_t>(m_random());
        trip.m_strDate = Text();
        trip.m_strMemo = Text();
        trip.m_lStartMileage = Int();
        trip.m_lEndMileage = Int();
        trip.m_lTotalMileage = Int();
    }
    CString Text() {
        // 254 is the longest text with a one-byte length; 255 and 256 need the long form.
        static const std::size_t lengths[] = {0, 1, 8, 40, 254, 255, 256};
        std::string s(lengths[m_random() % std::size(lengths)], '\0');
        for (char& c : s)
            c = static_cast<char>(m_random());
        return CString(std::move(s));
    }
    std::int32_t Int() { return static_cast<std::int32_t>(m_random()); }
    // The generator's result type may be wider than 32 bits, and bit_cast needs equal sizes, hence
    // the inner cast. Converting the number instead would never give a NaN.
    float Float() { return std::bit_cast<float>(static_cast<std::uint32_t>(m_random())); }
    int Count() { return static_cast<int>(m_random() % 6); }

    std::mt19937 m_random;
};

// The log without its history, as saved.
QByteArray SavedWithoutHistory(const QByteArray& log) {
    CTresslinDoc doc;
    ReadLog(log, doc);
    doc.m_extension.history = {};
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.GetData();
}

// json -> build -> json gives the same text and the build's record, and build -> json -> build
// the same bytes but for one more record: the history comes through whole.
void ExpectRoundTrip(const QByteArray& json) {
    CliFolder folder;
    const CliRun built = folder.Build(json);
    ASSERT_EQ(built.code, exitWhole) << built.err.constData();
    const QByteArray log = ReadBytes(folder.Path(QStringLiteral("out.log")));
    const CliRun printed = folder.Json(log);
    ASSERT_EQ(printed.code, exitWhole) << printed.err.constData();
    EXPECT_EQ(WithoutHistory(printed.out).toStdString(), json.toStdString());
    ASSERT_EQ(folder.Build(printed.out).code, exitWhole);
    const QByteArray again = ReadBytes(folder.Path(QStringLiteral("out.log")));
    ExpectBuilt(again, ListsOf(log), 2);
    EXPECT_EQ(SavedWithoutHistory(again), SavedWithoutHistory(log));
    const CliRun printedAgain = folder.Json(again);
    // The first build's record, as it was, then the second's.
    EXPECT_TRUE(printedAgain.out.startsWith(printed.out.chopped(std::size("\n  ]\n}\n") - 1)));
}

TEST(RoundTrip, RandomLogs) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        CTresslinDoc doc;
        RandomLog(seed).Fill(doc);
        const QByteArray json = LogToJson(doc);
        ExpectRoundTrip(json);
    }
}

TEST(RoundTrip, TheWorkedExampleAndTheLongestText) {
    ExpectRoundTrip(exampleJson);

    CTresslinDoc doc;
    // Each of these bytes becomes a character of two bytes in UTF-8, so the JSON text is twice as
    // long as the 32767 bytes in the log.
    doc.m_strMake = CString(std::string(32767, '\xFF'));
    doc.m_lastTrip.m_strMemo = CString(std::string(32767, '\x81'));
    ExpectRoundTrip(LogToJson(doc));
}

// Every field the extension block keeps goes through json and build: trips of each kind, a
// destination, the most recent trip's kind, parking, kilometres and what was set aside or kept.
TEST(RoundTrip, ExtendedData) {
    CTresslinDoc doc;
    doc.m_extension.unit = DistanceUnit::kilometres;
    doc.m_lastTrip.Set("05/02/26", 140, 0, 0, "Open");
    doc.m_lastTrip.m_kind = TripKind::charity;
    doc.m_tripList.AddTail(new CTrip("05/01/26", 100, 120, 20, "Client"));
    static_cast<CTrip*>(doc.m_tripList.GetTail())->m_strDestination = "Leeds";
    for (const TripKind kind : tripKinds) {
        if (kind == TripKind::business)
            continue;
        auto* trip = new CTrip("05/01/26", 120, 140, 20, TripKindText(kind));
        trip->m_kind = kind;
        trip->m_strDestination = "Hull \x80";
        doc.m_otherTripList.AddTail(trip);
    }
    doc.m_expenseList.AddTail(new CExpense(CExpense::parking, "05/01/26", "", 3.25f));
    doc.m_extension.aside = QByteArray("\x81\xA1\x64list\x65trips", 13);
    doc.m_extension.kept = QByteArray("TRSLNEXT a later block");
    const QByteArray json = LogToJson(doc);
    ASSERT_TRUE(json.contains(R"("kind": "moving", "destination": "Hull €")")) << json.constData();
    ASSERT_TRUE(json.contains(R"("category": "Parking")"));
    ExpectRoundTrip(json);
}

// An older or damaged log comes back as a whole current one holding what was read.
TEST(RoundTrip, WhatWasReadOfAnOlderOrDamagedLog) {
    const QByteArray cases[] = {ExampleOlderBytes(), ExampleBytes().left(0xC4),
                                ExampleBytes().left(0x30)};
    for (const QByteArray& log : cases) {
        CliFolder folder;
        const CliRun first = folder.Json(log);
        ASSERT_NE(first.code, exitRefused);
        ASSERT_EQ(folder.Build(first.out).code, exitWhole);
        const CliRun again = Cli({QStringLiteral("json"), folder.Path(QStringLiteral("out.log"))});
        EXPECT_EQ(again.code, exitWhole);
        const auto tail = [](const QByteArray& json) { return json.mid(json.indexOf("\"year\"")); };
        EXPECT_EQ(WithoutHistory(tail(again.out)).toStdString(), tail(first.out).toStdString());
    }
}

} // namespace
