/*
 * Checks that AddEntries puts a batch of imported entries into a document by date, brings the
 * totals up to date, and takes the batch as a whole or not at all. The first test follows trips
 * and expenses into lists and totals; the second works at the limit of what a log file can hold.
 */
#include "data/ImportEntries.h"
#include "data/TresslinDoc.h"
#include "support/ListAccess.h"

#include <gmock/gmock.h>

#include <vector>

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
    // These entries and their one class record take 32764 of the 32765 indexes in a file, which
    // leaves room for one entry but not two.
    for (int i = 0; i < 32763; ++i)
        doc.m_maintList.AddTail(new CMaintenance("01/01/95", "", i));
    const std::vector<CMaintenance> two{CMaintenance("01/02/95", "", 1),
                                        CMaintenance("01/03/95", "", 2)};
    EXPECT_FALSE(AddEntries(doc, two));
    EXPECT_EQ(doc.m_maintList.GetCount(), 32763);
    EXPECT_TRUE(AddEntries(doc, std::vector<CMaintenance>(two.begin(), two.begin() + 1)));
    EXPECT_EQ(doc.m_maintList.GetCount(), 32764);
    EXPECT_TRUE(doc.FitsInFile());
}

} // namespace
