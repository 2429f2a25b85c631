// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixtures.h"
#include "data/RecordTraits.h"
#include "pages/ListPages.h"

#include <gmock/gmock.h>

#include <cstdio>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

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
TEST(ScreenList, PaintsOnlyTheLinesMeetingTheClip) {
    PagesDoc doc;
    char date[16];
    for (int i = 0; i < 100; ++i) {
        std::snprintf(date, sizeof date, "01/%02d/94", i % 28 + 1);
        doc.Trip(date, i * 10, i * 10 + 5);
    }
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

TEST(ScreenList, HeightHoldsEveryRow) {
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
