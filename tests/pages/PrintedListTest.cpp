// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixtures.h"
#include "pages/ListPages.h"

#include <gmock/gmock.h>

#include <cstdio>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

constexpr int letterHeight = 1050; // US Letter less two 0.25-inch margins

template <class Record>
std::vector<std::string> Page(const CTresslinDoc& doc, int nPage = 1,
                              const PrintSelection& sel = {}) {
    CRecordingDC dc(true);
    ListPlace place;
    PrintListPage<Record>(dc, doc, sel, nPage, letterHeight, place);
    return Drawn(dc);
}

// One kind's list, for the tables of cases over the three.
struct Kind {
    std::vector<std::string> (*page)(const CTresslinDoc& doc, int nPage, const PrintSelection& sel);
    int (*count)(const CTresslinDoc& doc, const PrintSelection& sel, int nPageHeight);
};
template <class Record> constexpr Kind kindOf{Page<Record>, CountListPages<Record>};

TEST(PrintedList, TripsPageInPrintColumns) {
    PagesDoc doc;
    doc.Trip("04/18/94", 500, 650, "Client visit\r\nand back").Trip("04/19/94", 1, 1234567890);
    EXPECT_THAT(Page<CTrip>(doc),
                ElementsAre("P 360 0 TRIP LOG", "P 0 -18 DATE", "P 120 -18 MEMO",
                            "P 420 -18  STARTING      ENDING       TOTAL", "P line 0 -36 800 -36",
                            "P 0..120 -38 04/18/94", "P 120..420 -38 Client visit\r\nand back",
                            "P 420 -38       500        650        150", "P 0..120 -56 04/19/94",
                            "P 120..420 -56 ", "P 420 -56         1  1234567890  1234567889"));
}

// Trips of every kind in date order: the kind after the mileages, the destination on the row's
// second line under the memo, below a second heading line; rows 36 units apart.
TEST(PrintedList, TripsOfEveryKindTakeTwoLinesARow) {
    PagesDoc doc;
    doc.Trip("05/04/26", 1000, 1042, "Client")
        .To("Harbor Park")
        .Trip("05/09/26", 1101, 1157, "Supplier")
        .Trip(TripKind::medical, "05/06/26", 1068, 1101, "Physio", "Riverside Medical Center");
    EXPECT_THAT(Page<CTrip>(doc),
                ElementsAre("P 360 0 TRIP LOG", "P 0 -18 DATE", "P 120 -18 MEMO",
                            "P 420 -18  STARTING      ENDING       TOTAL", "P 710 -18 KIND",
                            "P 120 -36 DESTINATION", "P line 0 -54 800 -54",
                            "P 0..120 -56 05/04/26", "P 120..420 -56 Client",
                            "P 420 -56      1000       1042         42", "P 710 -56 Business",
                            "P 120 -74 Harbor Park", "P 0..120 -92 05/06/26",
                            "P 120..420 -92 Physio", "P 420 -92      1068       1101         33",
                            "P 710 -92 Medical", "P 120 -110 Riverside Medical Center",
                            "P 0..120 -128 05/09/26", "P 120..420 -128 Supplier",
                            "P 420 -128      1101       1157         56", "P 710 -128 Business",
                            "P 120 -146 "));
}

// One kind chosen: its trips only, without gaps, and the title names it, keeping its middle.
TEST(PrintedList, OneKindPrintsItsTripsUnderATitleNamingIt) {
    PagesDoc doc;
    doc.Trip("05/04/26", 1000, 1042)
        .Trip("05/09/26", 1101, 1157)
        .Trip(TripKind::personal, "05/05/26", 1042, 1050)
        .Trip(TripKind::medical, "05/06/26", 1068, 1101)
        .Trip(TripKind::medical, "05/07/26", 1089, 1101);
    const struct {
        PrintSelection sel;
        std::string title;
        std::vector<std::string> dates; // printed, from y = -56 down
    } cases[] = {
        {{}, "P 360 0 TRIP LOG", {"05/04/26", "05/05/26", "05/06/26", "05/07/26", "05/09/26"}},
        {{false, {}, {}, TripKind::medical},
         "P 320 0 TRIP LOG - MEDICAL",
         {"05/06/26", "05/07/26"}},
        {{false, {}, {}, TripKind::business},
         "P 316 0 TRIP LOG - BUSINESS",
         {"05/04/26", "05/09/26"}},
        {{true, "05/05/26", "05/31/26", TripKind::medical},
         "P 320 0 TRIP LOG - MEDICAL",
         {"05/06/26", "05/07/26"}},
        {{true, "05/07/26", "05/31/26", TripKind::medical},
         "P 320 0 TRIP LOG - MEDICAL",
         {"05/07/26"}},
        {{false, {}, {}, TripKind::charity}, "P 320 0 TRIP LOG - CHARITY", {}},
    };
    for (const auto& c : cases) {
        const auto page = Page<CTrip>(doc, 1, c.sel);
        EXPECT_EQ(page.front(), c.title);
        // After the title, five headings and the rule, each row draws five texts, its date
        // first.
        std::vector<std::string> dates;
        for (std::size_t i = 7; i < page.size(); i += 5)
            dates.push_back(page[i]);
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < c.dates.size(); ++i)
            expected.push_back("P 0..120 " + std::to_string(-56 - 36 * static_cast<int>(i)) + ' ' +
                               c.dates[i]);
        EXPECT_THAT(dates, ElementsAreArray(expected)) << c.title;
        EXPECT_EQ(CountListPages<CTrip>(doc, c.sel, letterHeight), 1);
    }
}

// Two-line rows: a page holds the whole rows whose second line ends above its bottom.
TEST(PrintedList, TwoLineRowsFillThePageAndGoOn) {
    PagesDoc doc;
    for (int i = 1; i <= 28; ++i)
        doc.Trip("03/01/94", i, i + 1).To("Depot");
    ASSERT_EQ(CountListPages<CTrip>(doc, {}, letterHeight), 2);
    const auto first = Page<CTrip>(doc, 1);
    ASSERT_EQ(first.size(), 7 + 5 * 27u);
    EXPECT_EQ(first.back(), "P 120 " + std::to_string(-56 - 36 * 26 - 18) + " Depot");
    EXPECT_GE(-56 - 36 * 26 - 36, -letterHeight);
    EXPECT_LT(-56 - 36 * 27 - 36, -letterHeight);
    EXPECT_EQ(Page<CTrip>(doc, 2).size(), 7 + 5u);
}

TEST(PrintedList, ExpensesPageInPrintColumns) {
    PagesDoc doc;
    doc.Expense("01/02/94", "Gas & Oil", 25.0f, "123456789012345678901234567890X")
        .Expense("01/03/94", "Tires", 0.0f, "123456789012345678901234567890");
    EXPECT_THAT(Page<CExpense>(doc),
                ElementsAre("P 340 0 EXPENSE LOG", "P 0 -36 DATE", "P 120 -36 CATEGORY",
                            "P 300 -36 AMOUNT", "P 400 -36 NOTES", "P line 0 -54 800 -54",
                            "P 0..120 -56 01/02/94", "P 120..300 -56 Gas & Oil",
                            "P 280 -56     25.00", "P 400 -56 123456789012345678901234567890",
                            "P 0..120 -74 01/03/94", "P 120..300 -74 Tires", "P 280 -74      0.00",
                            "P 400 -74 123456789012345678901234567890"));
}

TEST(PrintedList, MaintenancePageInPrintColumns) {
    PagesDoc doc;
    doc.Service("02/01/94", 1234567890, "Brakes\r\nand pads");
    EXPECT_THAT(Page<CMaintenance>(doc),
                ElementsAre("P 340 0 MAINTENANCE LOG", "P 0 -36 DATE", "P 120 -36 ODOMETER",
                            "P 280 -36 DESCRIPTION", "P line 0 -54 800 -54",
                            "P 0..120 -56 02/01/94", "P 120 -56 1234567890",
                            "P 280 -56 Brakes\r\nand pads"));
}

TEST(PrintedList, EmptyListsPrintTitleHeadingsAndRule) {
    const PagesDoc doc;
    const struct {
        Kind kind;
        std::size_t calls;
    } cases[] = {{kindOf<CTrip>, 5}, {kindOf<CExpense>, 6}, {kindOf<CMaintenance>, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind.page(doc, 1, {}).size(), c.calls);
        EXPECT_EQ(c.kind.count(doc, {}, letterHeight), 1);
    }
}

// A list one row longer than a page: page 1 holds whole rows down to the bottom of the
// printable area, page 2 repeats the title, headings and rule and holds the last row.
TEST(PrintedList, RowsBeyondThePageContinueOnTheNext) {
    const struct {
        Kind kind;
        int perPage;
        int firstY;
        std::size_t headerCalls;
        std::size_t rowCalls;
    } cases[] = {{kindOf<CTrip>, 56, -38, 5, 3},
                 {kindOf<CExpense>, 55, -56, 6, 4},
                 {kindOf<CMaintenance>, 55, -56, 5, 3}};
    for (const auto& c : cases) {
        PagesDoc doc;
        char date[16];
        for (int i = 1; i <= c.perPage + 1; ++i) {
            std::snprintf(date, sizeof date, "03/%02d/94", i % 28 + 1);
            doc.Trip(date, i, i + 1).Expense(date, "Tolls", 1.0f).Service(date, i, "x");
        }
        ASSERT_EQ(c.kind.count(doc, {}, letterHeight), 2);
        const auto first = c.kind.page(doc, 1, {});
        const auto second = c.kind.page(doc, 2, {});
        ASSERT_EQ(first.size(), c.headerCalls + c.rowCalls * c.perPage);
        ASSERT_EQ(second.size(), c.headerCalls + c.rowCalls);
        const int lastY = c.firstY - 18 * (c.perPage - 1);
        EXPECT_GE(lastY - 18, -letterHeight);
        EXPECT_LT(lastY - 36, -letterHeight);
        std::snprintf(date, sizeof date, "03/%02d/94", c.perPage % 28 + 1);
        EXPECT_EQ(first[first.size() - c.rowCalls],
                  "P 0..120 " + std::to_string(lastY) + ' ' + date);
        EXPECT_THAT(std::vector<std::string>(second.begin(), second.begin() + c.headerCalls),
                    ElementsAreArray(first.begin(), first.begin() + c.headerCalls));
        std::snprintf(date, sizeof date, "03/%02d/94", (c.perPage + 1) % 28 + 1);
        EXPECT_EQ(second[c.headerCalls], "P 0..120 " + std::to_string(c.firstY) + ' ' + date);
    }
}

// Only the selected entries print, 18 units apart with no gaps for the skipped ones.
TEST(PrintedList, SelectionPrintsMatchingRowsWithoutGaps) {
    PagesDoc doc;
    for (const char* date : {"02/15/93", "01/10/94", "12/25/93", "03/31/94", "04/01/94"})
        doc.Service(date, 7, "x");
    const struct {
        PrintSelection sel;
        std::vector<std::string> dates; // printed, from y = -56 down
    } cases[] = {
        {{false, "12/01/93", "12/31/93", {}},
         {"02/15/93", "01/10/94", "12/25/93", "03/31/94", "04/01/94"}},
        {{true, "01/01/94", "03/31/94", {}}, {"01/10/94", "03/31/94"}},
        {{true, "12/01/93", "01/31/94", {}}, {"01/10/94", "12/25/93"}},
        {{true, "03/31/94", "01/01/94", {}}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < c.dates.size(); ++i)
            expected.push_back("P 0..120 " + std::to_string(-56 - 18 * static_cast<int>(i)) + ' ' +
                               c.dates[i]);
        // After the title, three headings and the rule, each row draws three texts, its date
        // first.
        const auto page = Page<CMaintenance>(doc, 1, c.sel);
        std::vector<std::string> dates;
        for (std::size_t i = 5; i < page.size(); i += 3)
            dates.push_back(page[i]);
        EXPECT_THAT(dates, ElementsAreArray(expected)) << c.sel.m_strBeginDate.str();
        EXPECT_EQ(CountListPages<CMaintenance>(doc, c.sel, letterHeight), 1);
    }
}

// Pages are counted on the selected entries only.
TEST(PrintedList, PagesCountSelectedEntries) {
    PagesDoc doc;
    for (int i = 0; i < 120; ++i)
        doc.Trip(i < 100 ? "05/01/94" : "06/01/94", i, i + 1);
    EXPECT_EQ(CountListPages<CTrip>(doc, {}, letterHeight), 3);
    EXPECT_EQ(CountListPages<CTrip>(doc, {true, "06/01/94", "06/30/94", {}}, letterHeight), 1);
    EXPECT_EQ(CountListPages<CTrip>(doc, {true, "05/01/94", "05/01/94", {}}, letterHeight), 2);
    // A page too short for one row still moves the printout on by a row a page.
    EXPECT_EQ(CountListPages<CTrip>(doc, {}, 10), 120);
}

// A job keeps one place from page to page: its pages are those printed each on its own, in a
// run from the first page or from any other, and a page out of turn is found afresh.
TEST(PrintedList, PagesThatGoOnFromTheLastAreThePagesOnTheirOwn) {
    // Also with trips of other kinds between them, whose place a job keeps with the trip list's.
    for (const bool bKinds : {false, true}) {
        SCOPED_TRACE(bKinds ? "every kind" : "business");
        PagesDoc doc;
        for (int i = 0; i < 200; ++i) {
            const char* date = i % 3 ? "05/01/94" : "07/01/94";
            if (bKinds && i % 2)
                doc.Trip(TripKind::commute, "05/01/94", i, i + 1);
            else
                doc.Trip(date, i, i + 1);
        }
        const PrintSelection sel{true, "05/01/94", "05/31/94", {}};
        const int nPages = CountListPages<CTrip>(doc, sel, letterHeight);
        // 166 rows of two lines, 27 a page; 133 of one line, 56 a page.
        ASSERT_EQ(nPages, bKinds ? 7 : 3);
        const auto run = [&](std::initializer_list<int> pages) {
            ListPlace place;
            std::vector<std::vector<std::string>> printed;
            for (int nPage : pages) {
                CRecordingDC dc(true);
                PrintListPage<CTrip>(dc, doc, sel, nPage, letterHeight, place);
                printed.push_back(Drawn(dc));
            }
            return printed;
        };
        const std::vector<std::vector<std::string>> alone{
            Page<CTrip>(doc, 1, sel), Page<CTrip>(doc, 2, sel), Page<CTrip>(doc, 3, sel)};
        EXPECT_EQ(alone[2].size(), bKinds ? 7 + 5 * 27u : 5 + 3 * (133 - 2 * 56u));
        EXPECT_EQ(run({1, 2, 3}), alone);
        EXPECT_EQ(run({2, 3}), (std::vector{alone[1], alone[2]}));
        EXPECT_EQ(run({1, 3, 2}), (std::vector{alone[0], alone[2], alone[1]}));
    }
}

} // namespace
