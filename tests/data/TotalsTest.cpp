// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogFixtures.h"
#include "data/DateOrder.h"
#include "data/MessageNumbers.h"
#include "support/FixedToday.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Totals, ExpenseTextHasOneFormWhicheverStepWroteIt) {
    CTresslinDoc doc;
    for (const float amount : {10.10f, 15.15f}) {
        doc.m_expenseList.AddTail(new CExpense("Tolls", "01/01/95", "", amount));
        doc.RecountExpenseTotal();
    }
    EXPECT_EQ(doc.m_strExpenseTotal, "$     25.25");
    EXPECT_EQ(doc.m_fExpenseTotal, 10.10f + 15.15f);
    doc.m_strExpenseTotal = "25.25"; // as an older log may hold it
    doc.RecalcTotals();
    EXPECT_EQ(doc.m_strExpenseTotal, "$     25.25");
}

TEST(Totals, ExpenseTotalIsTheExactSumRoundedToAFloatOnce) {
    // 2^24 + 1 is no float: a running float total adding 1 to 2^24 twice stays at 2^24.
    CTresslinDoc doc;
    for (const float amount : {16777216.0f, 1.0f, 1.0f}) {
        doc.m_expenseList.AddTail(new CExpense("Other", "", "", amount));
        doc.RecountExpenseTotal();
    }
    EXPECT_EQ(doc.m_fExpenseTotal, 16777218.0f);
    EXPECT_EQ(doc.m_strExpenseTotal, "$16777218.00");
    doc.m_fExpenseTotal = 0;
    doc.RecalcTotals();
    EXPECT_EQ(doc.m_fExpenseTotal, 16777218.0f);
}

TEST(Totals, RecalculationTakesEverythingFromTheTrips) {
    CTresslinDoc doc;
    doc.m_lBeginMileage = 1; // typed for the vehicle; the first trip wins
    doc.m_tripList.AddTail(new CTrip("04/18/94", 500, 650, 150, ""));
    doc.m_tripList.AddTail(new CTrip("04/19/94", 650, 730, 80, ""));
    // Business miles are 150 + 80 = 230; the first trip's start and the last trip's end give 730 -
    // 500 = 230 to date, hence 100 percent.
    doc.RecalcTotals();
    EXPECT_EQ(doc.m_lBusinessMileage, 230);
    EXPECT_EQ(doc.m_lBeginMileage, 500);
    EXPECT_EQ(doc.m_lLastMileage, 730);
    EXPECT_EQ(doc.m_lMilesToDate, 230);
    EXPECT_EQ(doc.m_strBusinessPct, "100.00");
}

// Trips of other kinds move the odometer (where the log begins and ends, the miles to date) but
// add no business miles; a log of personal trips alone still has its mileage.
TEST(Totals, RecalculationRunsTheOdometerThroughTripsOfEveryKind) {
    const auto other = [](const char* date, std::int32_t lStart, std::int32_t lEnd) {
        auto* pTrip = new CTrip(date, lStart, lEnd, lEnd - lStart, "");
        pTrip->m_kind = TripKind::personal;
        return pTrip;
    };
    const struct {
        const char* what;
        bool bBusiness;
        std::int32_t lBusiness, lBegin, lLast, lToDate;
    } cases[] = {{"personal trips around business ones", true, 230, 400, 900, 500},
                 {"personal trips alone", false, 0, 400, 900, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTresslinDoc doc;
        doc.m_otherTripList.AddTail(other("04/17/94", 400, 500));
        if (c.bBusiness) {
            doc.m_tripList.AddTail(new CTrip("04/18/94", 500, 650, 150, ""));
            doc.m_tripList.AddTail(new CTrip("04/19/94", 650, 730, 80, ""));
        }
        doc.m_otherTripList.AddTail(other("04/20/94", 730, 900));
        doc.RecalcTotals();
        EXPECT_EQ(doc.m_lBusinessMileage, c.lBusiness);
        EXPECT_EQ(doc.m_lBeginMileage, c.lBegin);
        EXPECT_EQ(doc.m_lLastMileage, c.lLast);
        EXPECT_EQ(doc.m_lMilesToDate, c.lToDate);
    }
}

TEST(Totals, RecalculationWithEmptyListsChangesOnlyTheBusinessMileage) {
    CTresslinDoc doc;
    FillExample(doc);
    doc.DeleteContents();
    // With no first or last trip to read from, the other mileages, the percentage and the expense
    // totals stand as they were; only the sum of trip miles falls to 0.
    doc.RecalcTotals();
    EXPECT_EQ(doc.m_lBusinessMileage, 0);
    EXPECT_EQ(doc.m_lBeginMileage, 500);
    EXPECT_EQ(doc.m_lLastMileage, 730);
    EXPECT_EQ(doc.m_lMilesToDate, 230);
    EXPECT_EQ(doc.m_strBusinessPct, "100.00");
    EXPECT_EQ(doc.m_strExpenseTotal, "$     25.00");
    EXPECT_EQ(doc.m_fExpenseTotal, 25.0f);
}

TEST(Totals, PercentageText) {
    struct Case {
        std::int32_t business, last, begin;
        const char* text;
    };
    const Case cases[] = {
        {91, 200, 0, "45.50"},
        {1, 3, 0, "33.33"},
        {0, 10, 0, " 0.00"},
        {0, 0, 0, " 0.00"},      // no miles yet: never inf or nan
        {50, 100, 100, " 0.00"}, // last mileage equal to the beginning
        {5, 0, 10, "-50.00"},
        {2, 1, 0, "200.00"},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 0,
         "100.00"},
    };
    for (const auto& c : cases) {
        CTresslinDoc doc;
        doc.m_lBusinessMileage = c.business;
        doc.m_lBeginMileage = c.begin;
        // With no trip given, the business mileage stays as set, and the percentage is worked out
        // again with the new last mileage. It is business / (last - begin), written at least five
        // wide: 91 / 200 gives 45.50, 5 / -10 gives -50.00.
        doc.RemoveTripTotals(nullptr, c.last);
        EXPECT_EQ(doc.m_strBusinessPct, c.text) << c.business << "/" << c.last - c.begin;
    }
}

TEST(Totals, MessageAmountsShowThePagesCentsForAnyFloatAFileHolds) {
    const struct {
        double dAmount;
        const char* text;
    } cases[] = {
        {7715.625, "7715.63"}, // half a cent rounds away from zero, as the pages do
        {-0.5, "-0.50"},
        {static_cast<double>(12.3f), "12.30"},
        {1e17, "100000000000000000.00"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {static_cast<double>(std::numeric_limits<float>::max()),
         "340282346638528859811704183484516925440.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageAmount(c.dAmount).toStdString(), c.text) << c.dAmount;
}

TEST(Totals, AddAndRemoveTripTotals) {
    CTresslinDoc doc;
    doc.m_lBeginMileage = 500;
    doc.m_lBusinessMileage = 10;
    const CTrip open("04/18/94", 500, 0, 0, "");
    doc.AddTripTotals(open); // no ending mileage: the last mileage stays, the list is empty
    EXPECT_EQ(doc.m_lLastMileage, 0);
    EXPECT_EQ(doc.m_lBusinessMileage, 0); // the recalculation starts again from the list

    auto* trip = new CTrip("04/18/94", 500, 650, 150, "");
    doc.m_tripList.AddTail(trip);
    // The trip has to be in the list first, because the business mileage is summed from the list
    // and not raised by the argument.
    doc.AddTripTotals(*trip);
    EXPECT_EQ(doc.m_lBusinessMileage, 150);
    EXPECT_EQ(doc.m_lLastMileage, 650);
    EXPECT_EQ(doc.m_lMilesToDate, 150);
    EXPECT_EQ(doc.m_strBusinessPct, "100.00");

    doc.m_tripList.RemoveTail();
    // The trip is out of the list but still alive for this call, so the delete comes after it. 500
    // becomes the last mileage, which leaves 500 - 500 = 0 miles and a percentage of 0.
    doc.RemoveTripTotals(trip, 500);
    delete trip;
    EXPECT_EQ(doc.m_lBusinessMileage, 0);
    EXPECT_EQ(doc.m_lLastMileage, 500);
    EXPECT_EQ(doc.m_lMilesToDate, 0);
    EXPECT_EQ(doc.m_strBusinessPct, " 0.00");
    EXPECT_EQ(doc.m_lBeginMileage, 500);
}

// Entered in 2027, 12/30/68 is in 1968 and 01/03/69 in 1969: the trips stand in date order and
// the totals run from the first to the last.
TEST(Totals, ALogAcrossTheEndOf1968TotalsInDateOrder) {
    const FixedToday today{QDate(2027, 1, 2)};
    CTresslinDoc doc;
    const struct {
        const char* date;
        int start;
        int end;
    } trips[] = {{"12/30/68", 1000, 1100}, {"01/03/69", 1100, 1250}, {"12/31/68", 1100, 1100}};
    for (const auto& t : trips) {
        auto* pTrip = new CTrip(t.date, t.start, t.end, t.end - t.start, "");
        InsertByDate(doc.m_tripList, pTrip, TodayText());
        doc.AddTripTotals(*pTrip);
    }
    EXPECT_EQ(Dates<CTrip>(doc.m_tripList),
              (std::vector<std::string>{"12/30/68", "12/31/68", "01/03/69"}));
    EXPECT_EQ(doc.m_lBeginMileage, 1000);
    EXPECT_EQ(doc.m_lLastMileage, 1250);
    EXPECT_EQ(doc.m_lMilesToDate, 250);
    EXPECT_EQ(doc.m_lBusinessMileage, 250);
    EXPECT_EQ(doc.m_strBusinessPct, "100.00");
}

TEST(Totals, MileagesWrapAt32Bits) {
    CTresslinDoc doc;
    doc.m_lBeginMileage = std::numeric_limits<std::int32_t>::min();
    doc.RemoveTripTotals(nullptr, std::numeric_limits<std::int32_t>::max());
    // 2147483647 - (-2147483648) is 2^32 - 1, which wraps to -1.
    EXPECT_EQ(doc.m_lMilesToDate, -1);
    doc.m_tripList.AddTail(new CTrip("", 0, 1, std::numeric_limits<std::int32_t>::max(), ""));
    doc.m_tripList.AddTail(new CTrip("", 1, 2, 2, ""));
    doc.RecalcTotals();
    // 2147483647 + 2 is 2^31 + 1, which wraps to one above the minimum.
    EXPECT_EQ(doc.m_lBusinessMileage, std::numeric_limits<std::int32_t>::min() + 1);
}

TEST(NewLog, InitialValuesOfAFreshDocument) {
    CTresslinDoc doc;
    // These are the constructor's values; OnNewDocument leaves other texts, among them an empty
    // percentage.
    EXPECT_EQ(doc.m_strBusinessPct, "00.00");
    EXPECT_EQ(doc.m_strExpenseTotal, "");
    EXPECT_EQ(doc.m_fExpenseTotal, 0.0f);
    EXPECT_EQ(doc.m_lBeginMileage, 0);
    EXPECT_EQ(doc.m_lastTrip.m_bComplete, 0);
    EXPECT_TRUE(doc.m_tripList.IsEmpty());
}

TEST(NewLogTest, TakesTheVehicleAndStartsModified) {
    const auto prompt = CTresslinDoc::VehiclePromptSeam().Replace([](CNewVehicleInfo& info) {
        info.m_strYear = "1994";
        info.m_strMake = "Lumo";
        info.m_strModel = "Vester";
        info.m_lBeginMileage = 500;
        return true;
    });
    CTresslinDoc doc;
    FillExample(doc); // whatever it held goes
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().isEmpty());
    EXPECT_EQ(doc.m_strYear, "1994");
    EXPECT_EQ(doc.m_strModel, "Vester");
    EXPECT_EQ(doc.m_lBeginMileage, 500);
    EXPECT_EQ(doc.m_lLastMileage, 0);
    EXPECT_EQ(doc.m_lBusinessMileage, 0);
    EXPECT_EQ(doc.m_lMilesToDate, 0);
    EXPECT_EQ(doc.m_strBusinessPct, "");
    EXPECT_EQ(doc.m_strExpenseTotal, "$  0.00");
    EXPECT_EQ(doc.m_fExpenseTotal, 0.0f);
    EXPECT_EQ(doc.m_lastTrip.m_bComplete, 0);
    EXPECT_EQ(doc.m_lastTrip.m_strDate, "");
    EXPECT_EQ(doc.m_lastTrip.m_lEndMileage, 0);
    EXPECT_TRUE(doc.m_tripList.IsEmpty());
    EXPECT_TRUE(doc.m_expenseList.IsEmpty());
}

TEST(NewLogTest, CancelledOrWithoutADialogNoLogIsMade) {
    CTresslinDoc withoutDialog;
    // No prompt has been put in yet, so there is no vehicle to take and the command fails.
    EXPECT_FALSE(withoutDialog.OnNewDocument());
    const auto prompt =
        CTresslinDoc::VehiclePromptSeam().Replace([](CNewVehicleInfo&) { return false; });
    CTresslinDoc cancelled;
    EXPECT_FALSE(cancelled.OnNewDocument());
    EXPECT_FALSE(cancelled.IsModified());
}

} // namespace
