// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ImportEntries.h"
#include "data/TresslinDoc.h"
#include "support/ListAccess.h"

#include <gmock/gmock.h>

#include <vector>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Imported trips go in by the calendar among those listed, and the totals follow them.
TEST(ImportEntries, PlacesEachEntryByDateAndUpdatesTheTotals) {
    CTresslinDoc doc;
    doc.m_lBeginMileage = 500;
    doc.m_tripList.AddTail(new CTrip("12/20/94", 500, 600, 100, "a"));
    doc.m_tripList.AddTail(new CTrip("01/03/95", 800, 900, 100, "c"));
    doc.RecalcTotals();
    // The batch is itself out of order, and b belongs between the two listed trips, so appending
    // would not pass.
    ASSERT_TRUE(AddEntries(doc, std::vector<CTrip>{CTrip("01/05/95", 900, 1000, 100, "d"),
                                                   CTrip("12/28/94", 600, 700, 100, "b")}));
    EXPECT_THAT(Dates<CTrip>(doc.m_tripList),
                ElementsAre("12/20/94", "12/28/94", "01/03/95", "01/05/95"));
    // Four trips of 100 make 400 business miles. The car went from 500 to 1000, so 500 miles to
    // date, and 400 / 500 is 80.00 percent; the gap from 700 to 800 belongs to no trip.
    EXPECT_EQ(doc.m_lBusinessMileage, 400);
    EXPECT_EQ(doc.m_lLastMileage, 1000);
    EXPECT_EQ(doc.m_lMilesToDate, 500);
    EXPECT_EQ(doc.m_strBusinessPct.str(), "80.00");

    ASSERT_TRUE(AddEntries(doc, std::vector<CExpense>{CExpense("Tolls", "01/02/95", "", 2.5f),
                                                      CExpense("Other", "12/01/94", "", 1.0f)}));
    EXPECT_THAT(Dates<CExpense>(doc.m_expenseList), ElementsAre("12/01/94", "01/02/95"));
    EXPECT_EQ(doc.m_fExpenseTotal, 3.5f);
}

// Either every entry comes in or none: a log that could not be saved with them all takes none.
TEST(ImportEntries, ALogThatCannotHoldThemAllTakesNone) {
    CTresslinDoc doc;
    for (int i = 0; i < 32763; ++i)
        doc.m_maintList.AddTail(new CMaintenance("01/01/95", "", i));
    const std::vector<CMaintenance> two{CMaintenance("01/02/95", "", 1),
                                        CMaintenance("01/03/95", "", 2)};
    EXPECT_FALSE(AddEntries(doc, two));
    EXPECT_EQ(doc.m_maintList.GetCount(), 32763);
    EXPECT_EQ(NoRoomMessage<CMaintenance>(doc, 2),
              u"This log cannot take the 2 maintenance entries: it has room for 1 more entries."_s);
    CTresslinDoc small;
    small.m_tripList.AddTail(new CTrip("01/01/95", 1, 2, 1, ""));
    EXPECT_EQ(NoRoomMessage<CTrip>(small, 40000),
              u"This log cannot take the 40,000 trips: it has room for 32,763 more entries."_s);
    EXPECT_TRUE(AddEntries(doc, std::vector<CMaintenance>(two.begin(), two.begin() + 1)));
    EXPECT_EQ(doc.m_maintList.GetCount(), 32764);
    EXPECT_TRUE(doc.FitsInFile());
}

// A row is the same as a logged entry when the fields that say what happened are equal: trips by
// date, start, end and memo; expenses by date, amount, category and notes; maintenance by date,
// mileage and description; a trip of any kind.
TEST(ImportEntries, FindsTheRowsTheLogHoldsAlready) {
    CTresslinDoc doc;
    doc.m_tripList.AddTail(new CTrip("01/03/95", 800, 900, 100, "Client"));
    auto* pHome = new CTrip("01/03/95", 900, 910, 10, "Home");
    pHome->m_kind = TripKind::commute;
    doc.m_otherTripList.AddTail(pHome);
    doc.m_expenseList.AddTail(new CExpense("Tolls", "01/02/95", "Bridge", 2.5f));
    doc.m_maintList.AddTail(new CMaintenance("01/05/95", "Oil change", 900));

    EXPECT_EQ(FindKnown(doc, std::vector<CTrip>{CTrip("01/03/95", 800, 900, 100, "Client"),
                                                CTrip("01/04/95", 800, 900, 100, "Client"),
                                                CTrip("01/03/95", 801, 900, 99, "Client"),
                                                CTrip("01/03/95", 800, 901, 101, "Client"),
                                                CTrip("01/03/95", 800, 900, 100, "client"),
                                                CTrip("01/03/95", 900, 910, 10, "Home")}),
              (std::vector<bool>{true, false, false, false, false, true}));
    const std::vector<CExpense> expenses{CExpense("Tolls", "01/02/95", "Bridge", 2.5f),
                                         CExpense("Tolls", "01/02/95", "Bridge", 2.51f),
                                         CExpense("Other", "01/02/95", "Bridge", 2.5f),
                                         CExpense("Tolls", "01/02/95", "", 2.5f),
                                         CExpense("Tolls", "01/02/95", "Bridge", 2.5f)};
    const std::vector<bool> known = FindKnown(doc, expenses);
    EXPECT_EQ(known, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(LeaveOutKnown(expenses, known).size(), 3u);
    EXPECT_EQ(FindKnown(doc, std::vector<CMaintenance>{CMaintenance("01/05/95", "Oil change", 900),
                                                       CMaintenance("01/05/95", "Oil change", 901),
                                                       CMaintenance("01/05/95", "Oil", 900)}),
              (std::vector<bool>{true, false, false}));
}

} // namespace
