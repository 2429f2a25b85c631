#include "pages/TaxSummary.h"
#include "PageFixtures.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Trips and expenses on both sides of the 1995 year ends, in the list's date-text order, with
// dates that are no calendar dates among them.
struct AcrossYearEnds : PagesDoc {
    AcrossYearEnds() {
        Trip("01/01/96", 1500, 1520, "New year");
        Trip("01/02/95", 1000, 1100, "First");
        Trip("02/30/95", 1200, 1300, "No such day");
        Trip("06/15/95", 1150, 1200, "Middle");
        Trip("12/30/94", 900, 1000, "Old year");
        Trip("12/31/95", 1400, 1450, "Last");
        Expense("12/31/94", "Gas & Oil", 10.0f);
        Expense("01/01/95", "Gas & Oil", 20.5f);
        Expense("03/03/95", "", 5.0f);
        Expense("07/04/95", "Tolls", 3.25f);
        Expense("12/31/95", "Repairs", 100.0f);
        Expense("01/01/96", "Tires", 400.0f);
        Expense("1995", "Other", 1000.0f);
    }
};

TEST(TaxYear, TakesTheTripsAndExpensesDatedInTheYear) {
    const AcrossYearEnds doc;
    const CTaxYear year = ReadTaxYear(doc, 1995, 0.3);
    EXPECT_EQ(year.nTrips, 3);
    EXPECT_EQ(year.lBusinessMiles, 200);
    EXPECT_EQ(year.lFirstStart, 1000);
    EXPECT_EQ(year.lLastEnd, 1450);
    EXPECT_EQ(year.lYearMiles, 450);
    ASSERT_TRUE(year.dBusinessPct);
    EXPECT_DOUBLE_EQ(*year.dBusinessPct, 200.0 / 450 * 100);
    EXPECT_THAT(year.categories,
                ElementsAre(Pair(CString("Gas & Oil"), 20.5), Pair(CString("Tires"), 0.0),
                            Pair(CString("Tolls"), 3.25),
                            Pair(CString("License/Registration"), 0.0),
                            Pair(CString("Inspection"), 0.0), Pair(CString("Insurance"), 0.0),
                            Pair(CString("Parts"), 0.0), Pair(CString("Repairs"), 100.0),
                            Pair(CString("Other"), 0.0), Pair(CString(""), 5.0)));
    EXPECT_DOUBLE_EQ(year.dExpenses, 128.75);
    EXPECT_DOUBLE_EQ(year.StandardMileage(), 60.0);
    ASSERT_TRUE(year.ActualExpenses());
    EXPECT_DOUBLE_EQ(*year.ActualExpenses(), 128.75 * 200 / 450);

    const CTaxYear before = ReadTaxYear(doc, 1994, 0.3);
    EXPECT_EQ(before.nTrips, 1);
    EXPECT_EQ(before.lYearMiles, 100);
    EXPECT_DOUBLE_EQ(before.dExpenses, 10.0);
    EXPECT_EQ(LatestTripYear(doc), 1996);
}

TEST(TaxYear, AYearWithoutMilesHasNoPercentageAndNoActualFigure) {
    const AcrossYearEnds doc;
    const CTaxYear empty = ReadTaxYear(doc, 1997, 0.3);
    EXPECT_EQ(empty.nTrips, 0);
    EXPECT_FALSE(empty.dBusinessPct);
    EXPECT_FALSE(empty.ActualExpenses());
    EXPECT_DOUBLE_EQ(empty.StandardMileage(), 0.0);

    PagesDoc standing; // one trip that ends where it starts
    standing.Trip("05/05/95", 700, 700, "Parked");
    EXPECT_FALSE(ReadTaxYear(standing, 1995, 0.3).dBusinessPct);
    PagesDoc undated;
    undated.Trip("ab/cd/ef", 1, 2);
    EXPECT_EQ(LatestTripYear(undated), std::nullopt);
}

TEST(TaxSummaryPage, ShowsBothFiguresAndSaysWhatTheyAreNot) {
    PagesDoc doc;
    doc.m_strYear = "1994";
    doc.m_strMake = "Lumo";
    doc.m_strModel = "Vester";
    doc.Trip("03/01/95", 1000, 1100, "Client").Trip("03/02/95", 1150, 1250, "Client");
    doc.Expense("03/01/95", "Gas & Oil", 30.0f).Expense("03/05/95", "Parts", 12.5f);
    CRecordingDC dc(true);
    PrintTaxSummaryPage(dc, doc, ReadTaxYear(doc, 1995, 0.3));
    EXPECT_THAT(
        Drawn(dc),
        ElementsAre("P 300 0 TAX YEAR SUMMARY 1995", "P 0 -36 Vehicle : 1994 Lumo Vester",
                    "P 0 -72 Mileage", "P line 0 -90 800 -90", "P 0 -94 Trips dated in 1995 : 2",
                    "P 0 -114 Business miles : 200",
                    "P 0 -134 Odometer at the start of the year's first trip : 1000",
                    "P 0 -154 Odometer at the end of the year's last trip : 1250",
                    "P 0 -174 Miles between them : 250", "P 0 -194 Business use : 80.00 %",
                    "P 0 -230 Expenses", "P line 0 -248 800 -248",
                    "P 0 -252 Gas & Oil                       30.00",
                    "P 0 -272 Tires                            0.00",
                    "P 0 -292 Tolls                            0.00",
                    "P 0 -312 License/Registration             0.00",
                    "P 0 -332 Inspection                       0.00",
                    "P 0 -352 Insurance                        0.00",
                    "P 0 -372 Parts                           12.50",
                    "P 0 -392 Repairs                          0.00",
                    "P 0 -412 Other                            0.00",
                    "P 0 -432 Total                           42.50",
                    "P 0 -468 Two ways to figure the vehicle's cost", "P line 0 -486 800 -486",
                    "P 0 -490 Standard mileage figure : 200 business miles x $0.3 a mile = $60.00",
                    "P 0 -510 Actual expense figure : $42.50 of expenses x 80.00 % business use "
                    "= $34.00",
                    "P 0 -546 These figures are for record keeping only. They are not tax "
                    "advice, and this page claims",
                    "P 0 -566 no compliance with any tax rule. Ask a tax adviser which figure "
                    "applies to you."));
}

} // namespace
