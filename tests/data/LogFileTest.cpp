// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogFixtures.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace {

// The figures hang together: trips of 150 and 80 miles give 230 business miles, and 730 - 500
// gives the same 230 to date, hence 100.00 percent. A failed ASSERT in here leaves only this
// helper, not the test that called it.
void ExpectExample(const CTresslinDoc& doc) {
    EXPECT_EQ(doc.m_strYear, "1994");
    EXPECT_EQ(doc.m_strMake, "Lumo");
    EXPECT_EQ(doc.m_strModel, "Vester");
    EXPECT_EQ(doc.m_lBeginMileage, 500);
    EXPECT_EQ(doc.m_lLastMileage, 730);
    EXPECT_EQ(doc.m_lBusinessMileage, 230);
    EXPECT_EQ(doc.m_lMilesToDate, 230);
    EXPECT_EQ(doc.m_strBusinessPct, "100.00");
    EXPECT_EQ(doc.m_strExpenseTotal, "$     25.00");
    EXPECT_EQ(doc.m_fExpenseTotal, 25.0f);
    // The last trip is stored on its own ahead of the lists, so it is checked apart from the trip
    // list.
    EXPECT_EQ(doc.m_lastTrip.m_strMemo, "Supplier");
    EXPECT_EQ(doc.m_lastTrip.m_lEndMileage, 730);
    ASSERT_EQ(doc.m_tripList.GetCount(), 2);
    EXPECT_EQ(At<CTrip>(doc.m_tripList, 0).m_strMemo, "Client visit");
    EXPECT_EQ(At<CTrip>(doc.m_tripList, 0).m_lTotalMileage, 150);
    EXPECT_EQ(At<CTrip>(doc.m_tripList, 1).m_lStartMileage, 650);
    ASSERT_EQ(doc.m_maintList.GetCount(), 1);
    EXPECT_EQ(At<CMaintenance>(doc.m_maintList, 0).m_strDescription, "Oil change");
    ASSERT_EQ(doc.m_expenseList.GetCount(), 1);
    EXPECT_EQ(At<CExpense>(doc.m_expenseList, 0).m_strCategory, "Gas & Oil");
    EXPECT_EQ(At<CExpense>(doc.m_expenseList, 0).m_fAmount, 25.0f);
}

TEST(LogFile, WorkedExampleByteForByteBothWays) {
    CTresslinDoc doc;
    FillExample(doc);
    const QByteArray bytes = Save(doc);
    EXPECT_EQ(bytes.size(), 262);
    EXPECT_EQ(bytes, ExampleBytes());

    CTresslinDoc read;
    // Reading stops after the third list, so bytes behind it are neither an error nor damage.
    Load(read, ExampleBytes() + "ignored tail");
    ExpectExample(read);
    EXPECT_EQ(read.m_layout, CTresslinDoc::Layout::current);
    EXPECT_FALSE(read.m_bDamaged);
}

TEST(LogFile, EmptyListsAreThreeZeroCountsAndIndexesStartAtTheFirstKindSeen) {
    CTresslinDoc doc;
    const QByteArray empty = Save(doc);
    EXPECT_TRUE(empty.endsWith(QByteArray(6, '\0')));
    // In file order: three empty strings of one length byte each, four 32-bit mileages, the
    // percentage text, the empty expense text, the float total, an empty last trip (2 for the
    // flag, 2 for two empty strings, 12 for three mileages) and three 16-bit counts.
    EXPECT_EQ(empty.size(), 3 + 16 + 6 + 1 + 4 + 16 + 6);

    doc.m_maintList.AddTail(new CMaintenance("01/01/95", "a", 1));
    doc.m_maintList.AddTail(new CMaintenance("01/02/95", "b", 2));
    const QByteArray bytes = Save(doc);
    // The maintenance kind is the first in the file, so its class record is index 1.
    const QByteArray second = LogBytes().U16(0x8001).Str("01/02/95").Str("b").I32(2).U16(0).bytes();
    EXPECT_TRUE(bytes.endsWith(second));
}

// The older layout: no expense text, value or lists after the trip list.
LogBytes OlderPrefix() {
    // Up to the percentage both layouts are the same; here 300 of 800 miles gives 37.50. A test
    // appends the last trip and the trip list itself.
    return LogBytes().Str("1988").Str("Make").Str("Model").I32(100).I32(900).I32(300).I32(800).Str(
        "37.50");
}

void ExpectOlderVehicle(const CTresslinDoc& doc) {
    EXPECT_EQ(doc.m_layout, CTresslinDoc::Layout::older);
    EXPECT_FALSE(doc.m_bDamaged);
    EXPECT_EQ(doc.m_strYear, "1988");
    EXPECT_EQ(doc.m_lMilesToDate, 800);
    EXPECT_EQ(doc.m_strBusinessPct, "37.50");
    // The first reading put bytes into these; the older layout starts from a fresh document.
    EXPECT_EQ(doc.m_strExpenseTotal, "");
    EXPECT_EQ(doc.m_fExpenseTotal, 0.0f);
    EXPECT_TRUE(doc.m_maintList.IsEmpty());
    EXPECT_TRUE(doc.m_expenseList.IsEmpty());
}

// The current layout wants an expense text, a float and a last trip here, which take 2 + 4 + 16 =
// 22 bytes. The open trip has only 16, so the reading also swallows the list count, the class tag
// and the schema. The name length 5 then passes for the list count, and CT for the first tag.
TEST(LogFile, OlderLayoutAfterBadIndexEvenWithBytesAfterIt) {
    // Read as the current layout, the open zero trip shifts the trip list so that its class
    // name "CT" becomes a reference tag that was never given out.
    const QByteArray older = OlderPrefix()
                                 .Raw(LogBytes().U16(1).Str("").Str("").I32(0).I32(0).I32(0))
                                 .U16(1)
                                 .Add({0xFF, 0xFF})
                                 .U16(1)
                                 .U16(5)
                                 .Text("CTrip")
                                 .Trip(1, "03/01/88", "Trip", 100, 400, 300);
    for (const QByteArray& bytes : {older, older + "junk"}) {
        CTresslinDoc doc;
        Load(doc, bytes);
        ExpectOlderVehicle(doc);
        ASSERT_EQ(doc.m_tripList.GetCount(), 1);
        EXPECT_EQ(At<CTrip>(doc.m_tripList, 0).m_lEndMileage, 400);
        // The open trip in the list's header part was written with flag 1, so this shows the
        // second reading started again at the right place.
        EXPECT_EQ(doc.m_lastTrip.m_bComplete, 1);
    }
}

TEST(LogFile, OlderLayoutAfterBadSchema) {
    // The memo holds what the current reading takes for a trip list whose class record names
    // "CTrip" with schema 0.
    const LogBytes memo = LogBytes{0xAA, 0xBB, 0, 0, 0}
                              .I32(1)
                              .I32(2)
                              .I32(3)
                              .U16(1)
                              .Add({0xFF, 0xFF})
                              .U16(0)
                              .U16(5)
                              .Text("CTrip");
    LogBytes older = OlderPrefix().U16(0).Str("");
    older.Add({static_cast<int>(memo.size())}).Raw(memo).I32(0).I32(0).I32(0).U16(0);
    // Bytes after it do not matter: only running out of data asks the older layout to end there.
    for (const QByteArray& bytes : {older.bytes(), older.bytes() + "junk"}) {
        CTresslinDoc doc;
        Load(doc, bytes);
        ExpectOlderVehicle(doc);
        EXPECT_EQ(doc.m_lastTrip.m_strMemo.str(), memo.bytes().toStdString());
        EXPECT_TRUE(doc.m_tripList.IsEmpty());
    }
}

// Read as the current layout this runs out of data inside the most recent trip.
QByteArray ShortOlder() {
    // After the prefix come 16 bytes of trip and 2 of count, 18 where the current layout needs 22
    // before its first list. The expense text and float take 6, and the 12 left end just before
    // the last trip's third mileage.
    return OlderPrefix().Raw(LogBytes().U16(1).Str("").Str("").I32(0).I32(0).I32(0)).U16(0);
}

TEST(LogFile, ShortOlderLayoutIsTakenOnlyWhenItEndsAtTheEndOfTheFile) {
    CTresslinDoc doc;
    Load(doc, ShortOlder());
    ExpectOlderVehicle(doc);
    EXPECT_TRUE(doc.m_tripList.IsEmpty());

    // One more byte: no longer an older-layout file, so it is damage.
    CTresslinDoc damaged;
    // With 19 bytes the current reading still runs out of data, but the older one now stops a byte
    // before the end and is not accepted. The result of the first reading is then kept and marked
    // as damaged.
    Load(damaged, ShortOlder() + "x");
    EXPECT_EQ(damaged.m_layout, CTresslinDoc::Layout::current);
    EXPECT_TRUE(damaged.m_bDamaged);
    EXPECT_EQ(damaged.m_nDamageCause, CArchiveException::endOfFile);
    EXPECT_EQ(damaged.m_strYear, "1988"); // what the first reading took stays
    // The trip's 16-bit flag 1 was read as a string: its low byte as the length 1 and its high
    // byte as the one character.
    EXPECT_EQ(damaged.m_strExpenseTotal.str(), std::string(1, '\0'));
}

TEST(LogFile, DamageKeepsWhatCameBeforeIt) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int cause;
        // The offset is where the item that failed begins, not where the data ends. Cut to 0x90
        // bytes, the second trip has its tag at 0x89 and its flag at 0x8B, and the date string
        // starting at 0x8D is the one split.
        long long offset;
        // Only records read completely are counted, so the trip that was cut short is not in the
        // list.
        int trips, maint;
    };
    QByteArray renamed = ExampleBytes();
    // The new name has the same length, so the offsets of everything after it stay as they were.
    renamed.replace("CExpense", "CExpensX");
    QByteArray nullTrip = ExampleBytes();
    nullTrip[0x89] = 0; // the second trip's tag becomes the null object
    nullTrip[0x8A] = 0;
    const Case cases[] = {
        {"cut inside the expense", ExampleBytes().left(0x104), CArchiveException::endOfFile, 0x102,
         2, 1},
        {"cut inside the second trip", ExampleBytes().left(0x90), CArchiveException::endOfFile,
         0x8D, 1, 0},
        {"unknown expense class", renamed, CArchiveException::badClass, 0xD9, 2, 1},
        {"null in the trip list", nullTrip, CArchiveException::badClass, 0x89, 1, 0},
    };
    for (const auto& c : cases) {
        CTresslinDoc doc;
        Load(doc, c.bytes);
        EXPECT_TRUE(doc.m_bDamaged) << c.name;
        EXPECT_EQ(doc.m_layout, CTresslinDoc::Layout::current) << c.name;
        EXPECT_EQ(doc.m_nDamageCause, c.cause) << c.name;
        EXPECT_EQ(doc.m_lDamageOffset, c.offset) << c.name;
        EXPECT_EQ(doc.m_tripList.GetCount(), c.trips) << c.name;
        EXPECT_EQ(doc.m_maintList.GetCount(), c.maint) << c.name;
        EXPECT_TRUE(doc.m_expenseList.IsEmpty()) << c.name;
        // The expense text comes before the lists in the file, so damage inside a list cannot
        // touch it.
        EXPECT_EQ(doc.m_strExpenseTotal, "$     25.00") << c.name;
    }
}

TEST(LogFile, BadIndexThatIsNoOlderLayoutEitherFailsTheReading) {
    QByteArray bytes = ExampleBytes();
    // Without the class bit the tag refers to an earlier object. By then only index 1, the class
    // record, and index 2, the first trip, have been given out, so 9 points at nothing.
    bytes[0x89] = 9; // a reference that was never given out
    bytes[0x8A] = 0;
    CTresslinDoc doc;
    // A bad index sends the reader to the older layout; these bytes do not fit that one either, so
    // the exception reaches the caller instead of being recorded as damage.
    EXPECT_THROW(Load(doc, bytes), CArchiveException);
}

void RandomText(std::mt19937& rng, CString& out) {
    // 254, 255 and 256 lie around the point where a string's length no longer fits the one-byte
    // form, and 0 covers the empty string.
    static const int lengths[] = {0, 1, 8, 254, 255, 256, 1000};
    std::string s(static_cast<std::size_t>(lengths[rng() % 7]), '\0');
    for (char& c : s)
        c = static_cast<char>(rng());
    out = CString(std::move(s));
}

std::int32_t RandomLong(std::mt19937& rng) {
    return static_cast<std::int32_t>(rng());
}

TEST(LogFile, RandomLogsReadBackAsWritten) {
    // The seed is fixed, so each run makes the same logs and the round number printed on a failure
    // is enough to find the log again.
    std::mt19937 rng(20261222);
    for (int round = 0; round < 40; ++round) {
        CTresslinDoc doc;
        RandomText(rng, doc.m_strYear);
        RandomText(rng, doc.m_strMake);
        RandomText(rng, doc.m_strModel);
        doc.m_lBeginMileage = RandomLong(rng);
        doc.m_lLastMileage = RandomLong(rng);
        doc.m_lBusinessMileage = RandomLong(rng);
        doc.m_lMilesToDate = RandomLong(rng);
        RandomText(rng, doc.m_strBusinessPct);
        RandomText(rng, doc.m_strExpenseTotal);
        // Random bits can form a NaN, which never equals itself, so the check after loading
        // compares the bits and not the float values.
        doc.m_fExpenseTotal = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        // The flag is stored as 16 bits, so values other than 0 and 1 must survive as well.
        doc.m_lastTrip.m_bComplete = static_cast<std::uint16_t>(rng());
        RandomText(rng, doc.m_lastTrip.m_strMemo);
        // Gives 0 to 29 trips, so empty lists can occur among the rounds, here and in the two
        // loops below.
        for (int i = static_cast<int>(rng() % 30); i > 0; --i) {
            auto* trip = new CTrip;
            trip->m_bComplete = static_cast<std::uint16_t>(rng());
            RandomText(rng, trip->m_strDate);
            RandomText(rng, trip->m_strMemo);
            trip->m_lStartMileage = RandomLong(rng);
            trip->m_lEndMileage = RandomLong(rng);
            trip->m_lTotalMileage = RandomLong(rng);
            doc.m_tripList.AddTail(trip);
        }
        for (int i = static_cast<int>(rng() % 10); i > 0; --i) {
            auto* entry = new CMaintenance;
            RandomText(rng, entry->m_strDescription);
            entry->m_lMileage = RandomLong(rng);
            doc.m_maintList.AddTail(entry);
        }
        for (int i = static_cast<int>(rng() % 10); i > 0; --i) {
            auto* expense = new CExpense;
            RandomText(rng, expense->m_strNotes);
            expense->m_fAmount = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
            doc.m_expenseList.AddTail(expense);
        }
        const QByteArray bytes = Save(doc);
        CTresslinDoc read;
        Load(read, bytes);
        ASSERT_FALSE(read.m_bDamaged) << round;
        ASSERT_EQ(read.m_layout, CTresslinDoc::Layout::current) << round;
        EXPECT_EQ(read.m_strModel, doc.m_strModel);
        EXPECT_EQ(read.m_lMilesToDate, doc.m_lMilesToDate);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.m_fExpenseTotal),
                  std::bit_cast<std::uint32_t>(doc.m_fExpenseTotal));
        EXPECT_EQ(read.m_tripList.GetCount(), doc.m_tripList.GetCount());
        EXPECT_EQ(read.m_maintList.GetCount(), doc.m_maintList.GetCount());
        EXPECT_EQ(read.m_expenseList.GetCount(), doc.m_expenseList.GetCount());
        // Every field took part: writing what was read gives the same bytes.
        EXPECT_EQ(Save(read), bytes) << round;
    }
}

TEST(LogFile, ALogHolds32764TripsButNot32765) {
    // 32764 trips and one class record use up the 32765 indexes of a file; one more trip passes
    // the limit.
    for (const int n : {32764, 32765}) {
        CTresslinDoc doc;
        for (int i = 0; i < n; ++i)
            doc.m_tripList.AddTail(new CTrip("01/01/95", i, i + 1, 1, ""));
        if (n == 32764) {
            CTresslinDoc read;
            // The fullest log must also load again, not just be written.
            Load(read, Save(doc));
            EXPECT_EQ(read.m_tripList.GetCount(), n);
            EXPECT_FALSE(read.m_bDamaged);
        } else {
            try {
                Save(doc);
                ADD_FAILURE() << "saved past the index limit";
            } catch (const CArchiveException& e) {
                // The cause tells the index limit apart from other archive errors, which would
                // throw the same type.
                EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            }
        }
    }
}

} // namespace
