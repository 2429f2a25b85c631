// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixtures.h"
#include "data/RecordTraits.h"
#include "pages/ListPages.h"

#include <gmock/gmock.h>

#include <cstdio>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace Qt::StringLiterals;

namespace {

template <class Record> std::vector<std::string> Screen(const CTresslinDoc& doc) {
    CRecordingDC dc;
    DrawScreenList<Record>(dc, doc);
    return Drawn(dc);
}

TEST(ScreenList, TripsHeadingsAndRowsInScreenColumns) {
    PagesDoc doc;
    doc.Trip("04/18/94", 500, 650,
             "Client visit\r\nand a memo far longer than the gap to the next column")
        .Trip("04/19/94", 123456789, 1234567890);
    EXPECT_THAT(
        Screen<CTrip>(doc),
        ElementsAre(
            "0 0 DATE", "80 0 MEMO", "320 0 STARTING         ENDING          TOTAL",
            "0..80 18 04/18/94",
            "80..320 18 Client visit\r\nand a memo far longer than the gap to the next column",
            "330 18       500             650              150", "0..80 36 04/19/94", "80..320 36 ",
            "330 36 123456789       1234567890        1111111101"));
}

// A log with trips of other kinds lists every trip in date order, business first on a date,
// with the kind and destination after the columns the trips always had.
TEST(ScreenList, TripsOfEveryKindInDateOrderWithKindAndDestination) {
    PagesDoc doc;
    doc.Trip("05/04/26", 1000, 1042, "Client")
        .To("Harbor Park")
        .Trip("05/09/26", 1101, 1157, "Supplier")
        .Trip(TripKind::personal, "05/04/26", 1042, 1050, "Groceries", "Market Street")
        .Trip(TripKind::medical, "05/06/26", 1068, 1101, "", "Riverside Medical Center");
    EXPECT_THAT(
        Screen<CTrip>(doc),
        ElementsAre("0 0 DATE", "80 0 MEMO", "320 0 STARTING         ENDING          TOTAL",
                    "650 0 KIND", "730 0 DESTINATION", "0..80 18 05/04/26", "80..320 18 Client",
                    "330 18      1000            1042               42", "650..730 18 Business",
                    "730 18 Harbor Park", "0..80 36 05/04/26", "80..320 36 Groceries",
                    "330 36      1042            1050                8", "650..730 36 Personal",
                    "730 36 Market Street", "0..80 54 05/06/26", "80..320 54 ",
                    "330 54      1068            1101               33", "650..730 54 Medical",
                    "730 54 Riverside Medical Center", "0..80 72 05/09/26", "80..320 72 Supplier",
                    "330 72      1101            1157               56", "650..730 72 Business",
                    "730 72 "));
    EXPECT_EQ(ScreenListRows<CTrip>(doc), 4);
    EXPECT_EQ(ScreenListCells<CTrip>(doc, 2),
              (QStringList{u"05/06/26"_s, u"1068"_s, u"1101"_s, u"33"_s, QString(), u"Medical"_s,
                           u"Riverside Medical Center"_s}));
}

// The columns of kinds come with a trip of another kind or with one destination; a log of
// business trips without destinations keeps the columns it always had.
TEST(ScreenList, KindColumnsOnlyForALogWithKindsOrDestinations) {
    const struct {
        const char* name;
        void (*fill)(PagesDoc& doc);
        int nWidth;
        int nHeadings;
    } cases[] = {
        {"business, no destination", [](PagesDoc& doc) { doc.Trip("05/04/26", 1, 2); }, 650, 5},
        {"business, a destination", [](PagesDoc& doc) { doc.Trip("05/04/26", 1, 2).To("Depot"); },
         1000, 7},
        {"another kind", [](PagesDoc& doc) { doc.Trip(TripKind::charity, "05/04/26", 1, 2); }, 1000,
         7},
    };
    for (const auto& c : cases) {
        PagesDoc doc;
        c.fill(doc);
        EXPECT_EQ(ScreenListWidth<CTrip>(doc), c.nWidth) << c.name;
        EXPECT_EQ(ScreenListHeadings<CTrip>(doc).size(), c.nHeadings) << c.name;
        // The headings and the one row, each a text a column.
        EXPECT_EQ(Screen<CTrip>(doc).size(), (c.nHeadings == 5 ? 3u : 5u) * 2) << c.name;
    }
}

TEST(ScreenList, ExpensesShowThirtyCharactersOfNotes) {
    PagesDoc doc;
    doc.Expense("01/02/94", "License/Registration", 0.0f, "123456789012345678901234567890")
        .Expense("01/03/94", "Tolls", 1234567.5f, "1234567890123456789012345678901")
        .Expense("01/04/94", "Other", 12.345f, "two\r\nlines");
    EXPECT_THAT(Screen<CExpense>(doc),
                ElementsAre("0 0 DATE", "80 0 CATEGORY", "240 0 AMOUNT", "370 0 NOTES",
                            "0..80 18 01/02/94", "80..240 18 License/Registration",
                            "240 18      0.00", "370 18 123456789012345678901234567890",
                            "0..80 36 01/03/94", "80..240 36 Tolls", "240 36 1234567.50",
                            "370 36 123456789012345678901234567890", "0..80 54 01/04/94",
                            "80..240 54 Other", "240 54     12.35", "370 54 two\r\nlines"));
}

TEST(ScreenList, MaintenanceOdometerWidensPastNineDigits) {
    PagesDoc doc;
    doc.Service("02/01/94", 123456789, "Oil change")
        .Service("02/02/94", -123456789, "Tires\nrotated");
    EXPECT_THAT(Screen<CMaintenance>(doc),
                ElementsAre("0 0 DATE", "80 0 ODOMETER", "180 0 DESCRIPTION", "0..80 18 02/01/94",
                            "80 18 123456789", "180 18 Oil change", "0..80 36 02/02/94",
                            "80 36 -123456789", "180 36 Tires\nrotated"));
}

TEST(ScreenList, EmptyListsShowTheirHeadingsOnly) {
    const PagesDoc doc;
    EXPECT_EQ(Screen<CTrip>(doc).size(), 3u);
    EXPECT_EQ(Screen<CExpense>(doc).size(), 4u);
    EXPECT_EQ(Screen<CMaintenance>(doc).size(), 3u);
}

// A clipped paint draws exactly the lines of a full paint that meet the clip: line k covers
// y = 18k to 18k + 17.
void ExpectClippedPaintsAreTheWholeOnes(const PagesDoc& doc) {
    CRecordingDC whole;
    DrawScreenList<CTrip>(whole, doc);
    const struct {
        int top;
        int bottom;
    } clips[] = {{0, 600},     {17, 18},  {18, 19},     {35, 37},   {900, 1500},
                 {1790, 1900}, {-50, 10}, {1818, 5000}, {0, 32000}, {40000, 41000}};
    for (const auto& c : clips) {
        CRecordingDC dc;
        dc.SetClipBox({0, c.top, 650, c.bottom});
        DrawScreenList<CTrip>(dc, doc);
        std::vector<std::string> expected;
        for (const CRecordingDC::Call& call : whole.Calls()) {
            const int line = call.y / 18;
            if (18 * line < c.bottom && 18 * line + 18 > c.top)
                expected.push_back(Drawn(whole)[&call - whole.Calls().data()]);
        }
        EXPECT_THAT(Drawn(dc), ElementsAreArray(expected)) << c.top << ".." << c.bottom;
    }
}

// Also for a log of trips of every kind, whose rows are walked in date order.
TEST(ScreenList, PaintsOnlyTheLinesMeetingTheClip) {
    for (const bool bKinds : {false, true}) {
        SCOPED_TRACE(bKinds ? "every kind" : "business");
        PagesDoc doc;
        char date[16];
        for (int i = 0; i < 100; ++i) {
            std::snprintf(date, sizeof date, "%02d/%02d/94", i / 28 + 1, i % 28 + 1);
            if (bKinds && i % 3 == 1)
                doc.Trip(TripKind::commute, date, i * 10, i * 10 + 5);
            else
                doc.Trip(date, i * 10, i * 10 + 5);
        }
        ExpectClippedPaintsAreTheWholeOnes(doc);
    }
}

TEST(ScreenList, HeightHoldsEveryRow) {
    // The height is 18 for the headings and for each row, but at least 32000: 1776 rows need 18 *
    // 1777 = 31986 and get 32000, while 1777 rows need 32004.
    const struct {
        int rows;
        int height;
    } cases[] = {{0, 32000}, {1776, 32000}, {1777, 32004}, {5000, 90018}};
    for (const auto& c : cases) {
        PagesDoc doc;
        for (int i = 0; i < c.rows; ++i) {
            doc.Trip("01/01/94", 0, 1);
            doc.Expense("01/01/94", "Tolls", 1.0f);
            doc.Service("01/01/94", 1, "");
        }
        ForEachRecordKind(
            [&]<class Record>() { EXPECT_EQ(ScreenListHeight<Record>(doc), c.height) << c.rows; });
    }
}

} // namespace
