// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/TaxSummary.h"
#include "PageFixtures.h"
#include "pages/ListPages.h"
#include "platform/core/Windows1252.h"
#include "support/FixedToday.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::Pair;

using namespace Qt::Literals::StringLiterals;

namespace {

// The printable height of US Letter with quarter-inch margins, in 0.01 inch.
constexpr int letterHeight = 1050;

// Trips and expenses on both sides of the 1995 year ends, in the list's date-text order, with
// dates that are no calendar dates among them.
struct AcrossYearEnds : PagesDoc {
    // The odometer rises from trip to trip by date, with gaps between trips that stand for miles
    // outside them: 1100 to 1150 and 1200 to 1400 in 1995. These gaps make the year's miles exceed
    // the trips' miles.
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

// Handed to ReadTaxYear in place of the real date, so that the results do not depend on the day
// the tests run.
const CalendarDate today{2000, 1, 1};

// The page of a calendar year of one log at one business rate.
CTaxPage Page(const CTresslinDoc& doc, int nYear, double dRate, const CalendarDate& when) {
    TaxYearSpan span;
    span.nYear = nYear;
    MileageRates rates;
    rates.dBusiness = dRate;
    return ReadTaxPage({&doc}, span, rates, when);
}

CTaxYear Year(const CTresslinDoc& doc, int nYear, double dRate, const CalendarDate& when) {
    return Page(doc, nYear, dRate, when).vehicles.front();
}

void ExpectReading(const std::optional<OdometerReading>& reading, std::int32_t lMileage,
                   const char* date, const std::string& what) {
    // The assertion keeps an empty optional from being dereferenced below. It leaves only this
    // helper: the calling test goes on and is reported as failed.
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->lMileage, lMileage);
    EXPECT_EQ(reading->strDate, CString(date));
    EXPECT_EQ(reading->what, what);
}

TEST(TaxYear, TakesTheTripsAndExpensesDatedInTheYear) {
    const AcrossYearEnds doc;
    const CTaxYear year = Year(doc, 1995, 0.3, today);
    EXPECT_EQ(year.nTrips, 3);
    EXPECT_EQ(year.miles.lBusiness, 200);
    ExpectReading(year.lowest, 1000, "01/02/95", "start of a trip");
    ExpectReading(year.highest, 1450, "12/31/95", "end of a trip");
    EXPECT_EQ(year.lYearMiles, 450);
    // The entries no year holds are named on every year's page.
    const QStringList undated{
        u"02/30/95 \"No such day\" (100 miles): the date is not a calendar date."_s,
        u"Expense of 1995 (Other, $1000.00, \"\"): the date is not a calendar date."_s};
    EXPECT_EQ(year.problems, undated);
    ASSERT_TRUE(year.dBusinessPct);
    EXPECT_DOUBLE_EQ(*year.dBusinessPct, 200.0 / 450 * 100);
    EXPECT_EQ(year.lUncountedMiles, 0);
    EXPECT_THAT(year.categories,
                ElementsAre(Pair(CString("Gas & Oil"), 20.5), Pair(CString("Tires"), 0.0),
                            Pair(CString("Tolls"), 3.25),
                            Pair(CString("License/Registration"), 0.0),
                            Pair(CString("Inspection"), 0.0), Pair(CString("Insurance"), 0.0),
                            Pair(CString("Parts"), 0.0), Pair(CString("Repairs"), 100.0),
                            Pair(CString("Other"), 0.0), Pair(CString(""), 5.0)));
    EXPECT_DOUBLE_EQ(year.dExpenses, 128.75);
    EXPECT_DOUBLE_EQ(year.dTolls, 3.25);
    EXPECT_EQ(year.StandardCents(), 6000 + 325);
    ASSERT_TRUE(year.ActualCents());
    EXPECT_EQ(*year.ActualCents(), 5578 + 325); // 125.50 x 200 / 450 = 55.777...

    const CTaxYear before = Year(doc, 1994, 0.3, today);
    EXPECT_EQ(before.nTrips, 1);
    EXPECT_EQ(before.lYearMiles, 100);
    EXPECT_DOUBLE_EQ(before.dExpenses, 10.0);
    EXPECT_EQ(before.problems, undated);
    EXPECT_EQ(LatestTripYear(doc), 1996);
}

TEST(TaxYear, AYearWithoutMilesHasNoPercentageAndNoActualFigure) {
    const AcrossYearEnds doc;
    const CTaxYear empty = Year(doc, 1997, 0.3, today);
    EXPECT_EQ(empty.nTrips, 0);
    EXPECT_FALSE(empty.dBusinessPct);
    EXPECT_FALSE(empty.ActualCents());
    EXPECT_EQ(empty.StandardCents(), 0);

    PagesDoc standing; // one trip that ends where it starts
    standing.Trip("05/05/95", 700, 700, "Parked");
    EXPECT_FALSE(Year(standing, 1995, 0.3, today).dBusinessPct);
    PagesDoc undated;
    undated.Trip("ab/cd/ef", 1, 2);
    EXPECT_EQ(LatestTripYear(undated), std::nullopt);
}

// One business trip in a year whose maintenance entries show 14,000 miles driven.
TEST(TaxYear, ItsMilesSpanEveryOdometerReadingOfTheYear) {
    PagesDoc doc;
    doc.Trip("03/01/95", 20000, 20100, "Client").Trip("01/10/96", 30000, 30050, "Next year");
    doc.Service("01/05/95", 10000, "Oil").Service("12/20/95", 24000, "Tires");
    doc.Service("06/01/95", 0, "Wipers").Service("12/31/94", 5000, "Old year");
    const CTaxYear year = Year(doc, 1995, 0.3, today);
    ExpectReading(year.lowest, 10000, "01/05/95", "maintenance entry");
    ExpectReading(year.highest, 24000, "12/20/95", "maintenance entry");
    EXPECT_EQ(year.lYearMiles, 14000);
    ASSERT_TRUE(year.dBusinessPct);
    EXPECT_DOUBLE_EQ(*year.dBusinessPct, 100.0 / 14000 * 100);
}

// Overlapping trips count their miles twice: the page must not be trusted, and says so.
TEST(TaxYear, NamesTheProblemsOfTheYearsTrips) {
    PagesDoc doc;
    doc.Trip("12/30/94", 900, 800, "Old year").Trip("03/01/95", 1000, 1100, "A");
    doc.Trip("03/02/95", 1000, 1100, "B").Trip("01/01/96", 1100, 1200, "New year");
    doc.RecalcTotals();
    const CTaxYear year = Year(doc, 1995, 0.3, today);
    EXPECT_EQ(year.problems,
              QStringList({u"100 miles between 12/30/94 (900) and 03/01/95 (1000) are counted in "
                           u"neither year: enter the odometer reading of 01/01/95 as a maintenance "
                           u"entry."_s,
                           u"03/02/95 \"B\": starts at 1000, 100 miles below the end of the trip "
                           u"before it by date, 03/01/95 \"A\" (1100): the odometer runs "
                           u"backwards."_s,
                           u"Business use comes out at 200.00 %, above 100 %: the year's trips "
                           u"hold more miles than its odometer readings span."_s}));
    EXPECT_EQ(Year(doc, 1996, 0.3, today).problems, QStringList());
}

// Trips on the year's last day follow one another in the order they are listed, whatever the
// list holds around them: the year ends at the last one listed, with nothing to warn about.
TEST(TaxYear, TripsSharingTheLastDayEndTheYearInListOrder) {
    PagesDoc doc;
    doc.Trip("01/01/96", 1480, 1500, "New year").Trip("12/30/95", 1300, 1400, "Before");
    doc.Trip("12/31/95", 1400, 1450, "Morning").Trip("12/31/95", 1450, 1480, "Evening");
    doc.RecalcTotals();
    const CTaxYear year = Year(doc, 1995, 0.3, today);
    EXPECT_EQ(year.problems, QStringList());
    ExpectReading(year.highest, 1480, "12/31/95", "end of a trip");
    EXPECT_EQ(year.lYearMiles, 180);
    EXPECT_EQ(Year(doc, 1996, 0.3, today).problems, QStringList());
    EXPECT_EQ(LatestTripYear(doc), 1996);
}

// The texts of the page, each line whole.
std::vector<std::string> PageTexts(const CTaxPage& page) {
    CRecordingDC dc(true);
    PrintTaxSummaryPage(dc, page, 1, 100000);
    std::vector<std::string> texts;
    for (const CRecordingDC::Call& call : dc.Calls())
        if (call.kind == CRecordingDC::Call::textOut)
            texts.push_back(call.text.str());
    return texts;
}

// Each figure as an accountant checks it: the page holds these texts, in this order, each
// within one of its lines.
TEST(TaxSummaryPage, FiguresAsAnAccountantReadsThem) {
    const CalendarDate now{2027, 1, 2};
    const struct {
        const char* what;
        std::function<void(PagesDoc&)> fill;
        int nYear;
        double dRate;
        std::vector<std::string> texts;
    } cases[] = {
        {"tolls: added to the rate's figure, kept whole in the actual one",
         [](PagesDoc& doc) {
             doc.Trip("03/01/26", 1000, 2000, "Business").Service("09/01/26", 3000, "Oil");
             doc.Expense("03/01/26", "Gas & Oil", 100.0f).Expense("03/01/26", "Tolls", 20.0f);
         },
         2026,
         0.5,
         {"Business use : 50.00 %", "1000 business miles x $0.50 a mile", "$500.00",
          "+ business tolls (category Tolls), which the rate does not cover", "$20.00",
          "= standard mileage figure", "$520.00",
          "$100.00 of expenses other than tolls and parking x 50.00 % business use", "$50.00",
          "+ business tolls, at 100 %", "$20.00", "= actual expense figure", "$70.00",
          "Personal tolls and parking should not be in the log: its tolls and its parking are"}},
        {"the miles between the year before's last reading and a late first one",
         [](PagesDoc& doc) {
             doc.Trip("12/30/25", 1000, 1100, "Old year").Trip("01/03/26", 1250, 1300, "New");
             doc.Trip("06/01/26", 1300, 1400, "Summer");
         },
         2026,
         0.5,
         {"150 miles between 12/30/25 (1100) and 01/03/26 (1250) are counted in neither year:",
          "enter the odometer reading of 01/01/26 as a maintenance entry.",
          "Business use : at most 100.00 % and at least 50.00 % (150 miles no year counts)",
          "x at most 100.00 % business use", "= actual expense figure, at most"}},
        {"a reading on the year's first day closes the gap",
         [](PagesDoc& doc) {
             doc.Trip("12/30/25", 1000, 1100, "Old year").Trip("01/03/26", 1250, 1300, "New");
             doc.Service("01/01/26", 1200, "Odometer at start of 2026");
         },
         2026,
         0.5,
         {"Business use : 50.00 %", "x 50.00 % business use", "= actual expense figure"}},
        {"an amount rounded half away from zero on its exact value",
         [](PagesDoc& doc) { doc.Trip("03/01/26", 10000, 22345, "Long"); },
         2026,
         0.625,
         {"12345 business miles x $0.625 a mile", "$7715.63"}},
        {"a rate with fewer than two decimals",
         [](PagesDoc& doc) { doc.Trip("03/01/26", 1000, 1010, "Short"); },
         2026,
         0.3,
         {"10 business miles x $0.30 a mile", "$3.00"}},
        {"findings by date, whatever finds them",
         [](PagesDoc& doc) {
             doc.Trip("03/01/26", 1000, 1100, "A").Trip("03/02/26", 1050, 1150, "B");
             doc.Trip("05/01/26", 1200, 1190, "C").Expense("02/30/26", "Tolls", 1.0f);
             doc.RecalcTotals();
         },
         2026,
         0.5,
         {"- 03/02/26 \"B\": starts at 1050", "- 05/01/26 \"C\": ends at 1190",
          "- Expense of 02/30/26 (Tolls, $1.00, \"\"): the date is not a calendar date."}},
    };
    for (const auto& c : cases) {
        PagesDoc doc;
        c.fill(doc);
        const std::vector<std::string> page = PageTexts(Page(doc, c.nYear, c.dRate, now));
        auto line = page.begin();
        for (const std::string& text : c.texts) {
            line = std::find_if(line, page.end(), [&](const std::string& l) {
                return l.find(text) != std::string::npos;
            });
            EXPECT_NE(line, page.end()) << c.what << ": " << text;
        }
    }

    // 300 expenses whose running float total drifts a cent: the summary page, the sheet and
    // the tax page show the cents of their exact sum.
    PagesDoc doc;
    for (int i = 0; i < 300; ++i) {
        doc.Expense("03/01/26", "Other", static_cast<float>((2757 + 23 * i % 997) / 100.0));
        doc.RecountExpenseTotal();
    }
    EXPECT_EQ(doc.m_strExpenseTotal, "$   9753.08");
    CRecordingDC summary(true);
    PrintSummaryPage(summary, doc);
    EXPECT_THAT(Drawn(summary), ::testing::Contains(::testing::HasSubstr("$   9753.08")));
    EXPECT_THAT(PageTexts(Page(doc, 2026, 0.5, now)),
                ::testing::Contains(::testing::MatchesRegex("Total +9753\\.08")));
}

// The texts of a page appear in this order, each within one of its lines.
void ExpectInOrder(const std::vector<std::string>& page, const std::vector<std::string>& texts,
                   const char* what) {
    auto line = page.begin();
    for (const std::string& text : texts) {
        line = std::find_if(line, page.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        });
        EXPECT_NE(line, page.end()) << what << ": " << text;
    }
}

// Tax years that start on 04/06, the band over all vehicles by date, and the section with the
// vehicles' totals, as an accountant reads them.
TEST(TaxSummaryPage, SeveralVehiclesAYearNotACalendarYearAndABand) {
    const CalendarDate now{2027, 6, 1};
    const YearStart uk{4, 6};
    MileageRates hmrc;
    hmrc.dBusiness = 0.45;
    hmrc.band = RateBand{10000, 0.25};
    const struct {
        const char* what;
        std::function<void(PagesDoc&, PagesDoc&)> fill;
        int nVehicles;
        MileageRates rates;
        std::vector<std::string> texts;
    } cases[] = {
        {"the year runs from 04/06 to 04/05, and its first and last days hold readings",
         [](PagesDoc& car, PagesDoc&) {
             car.Trip("04/05/26", 1000, 1100, "Before").Trip("04/06/26", 1100, 1200, "First");
             car.Trip("04/05/27", 1200, 1300, "Last").Trip("04/06/27", 1300, 1400, "After");
         },
         1,
         hmrc,
         {"TAX YEAR SUMMARY 2026-27 (04/06/26 to 04/05/27)", "Trips dated in 2026-27 : 2",
          "Business miles : 200",
          "Lowest odometer reading dated in 2026-27 : 1100 (04/06/26, start of a trip)",
          "Highest odometer reading dated in 2026-27 : 1300 (04/05/27, end of a trip)",
          "Business use : 100.00 %", "200 business miles x $0.45 a mile", "$90.00",
          "= standard mileage figure", "$90.00"}},
        {"the miles around the year's ends ask for the readings of its first and last days",
         [](PagesDoc& car, PagesDoc&) {
             car.Trip("04/01/26", 1000, 1100, "Old year").Trip("04/10/26", 1150, 1200, "New");
             car.Trip("03/01/27", 1200, 1250, "Late").Trip("04/20/27", 1300, 1350, "Next");
             car.Trip("03/10/26", 1050, 1000, "Backwards").RecalcTotals();
         },
         1,
         hmrc,
         {"50 miles between 04/01/26 (1100) and 04/10/26 (1150) are counted in neither year:",
          "enter the odometer reading of 04/06/26 as a maintenance entry.",
          "50 miles between 03/01/27 (1250) and 04/20/27 (1300)",
          "enter the odometer reading of 04/05/27 as a maintenance entry.",
          "Business use : at most 100.00 % and at least 50.00 % (100 miles no year counts)"}},
        {"two vehicles: the band begins on the trip that passes 10000 miles of both",
         [](PagesDoc& car, PagesDoc& van) {
             car.m_strYear = "2020";
             car.m_strMake = "Alpha";
             car.m_strModel = "Car";
             car.SetTitle(u"car.log"_s);
             car.Trip("05/01/26", 100, 6100, "Spring").Trip("07/01/26", 6100, 9100, "Summer");
             car.Expense("05/01/26", "Tolls", 10.0f).Expense("05/01/26", "Gas & Oil", 90.0f);
             van.SetTitle(u"van.log"_s);
             van.Trip("04/05/26", 0, 500, "Last year").Trip("06/01/26", 500, 3500, "June");
             van.Expense("06/01/26", "Repairs", 40.0f);
         },
         2,
         hmrc,
         {"Vehicle 1 of 2 : 2020 Alpha Car (car.log)",
          "Trips dated in 2026-27 : 2",
          "Business miles : 9000",
          "7000 business miles x $0.45 a mile",
          "$3150.00",
          "+ 2000 business miles after the first 10000 x $0.25 a mile",
          "$500.00",
          "+ business tolls (category Tolls)",
          "$10.00",
          "= standard mileage figure",
          "$3660.00",
          "= actual expense figure",
          "$100.00",
          "Vehicle 2 of 2 :",
          "(van.log)",
          "Trips dated in 2026-27 : 1",
          "Business miles : 3000",
          "3000 business miles x $0.45 a mile",
          "$1350.00",
          "= standard mileage figure",
          "$1350.00",
          "= actual expense figure",
          "$40.00",
          "All 2 vehicles",
          "Trips dated in 2026-27 : 3",
          "Business miles : 12000",
          "10000 business miles x $0.45 a mile",
          "$4500.00",
          "+ 2000 business miles after the first 10000 x $0.25 a mile",
          "$500.00",
          "+ business tolls (category Tolls)",
          "$10.00",
          "= standard mileage figure",
          "$5010.00",
          "Actual expense figures of the vehicles, added up",
          "$140.00",
          "0 charity miles x $0.14 a mile",
          "These figures are for record keeping only."}},
    };
    for (const auto& c : cases) {
        PagesDoc car;
        PagesDoc van;
        c.fill(car, van);
        std::vector<const CTresslinDoc*> docs{&car, &van};
        docs.resize(static_cast<std::size_t>(c.nVehicles));
        const CTaxPage page = ReadTaxPage(docs, {2026, uk}, c.rates, now);
        ExpectInOrder(PageTexts(page), c.texts, c.what);
    }

    // With a calendar year the band is not reached: one rate for all the business miles.
    PagesDoc car;
    car.Trip("03/01/26", 0, 6000, "Spring").Trip("04/06/26", 6000, 12000, "Summer");
    EXPECT_EQ(ReadTaxPage({&car}, {2026, uk}, hmrc, now).vehicles.front().lBandMiles, 0);
    EXPECT_EQ(ReadTaxPage({&car}, {2026, {}}, hmrc, now).vehicles.front().MileageCents(),
              10000 * 45 + 2000 * 25);
    // The latest trip, 04/06/26, opens the tax year 2026, and 03/01/26 is in 2025's.
    EXPECT_EQ(LatestTripYear(car, uk), 2026);
    PagesDoc early;
    early.Trip("03/01/26", 0, 10);
    EXPECT_EQ(LatestTripYear(early, uk), 2025);
}

// The miles of every kind of trip, each at its rate; what no trip covers is personal; the
// log's parking is added as its tolls are. Each case: the page holds `texts` in this order and
// none of `absent`.
TEST(TaxSummaryPage, MilesOfEveryKindAndBusinessParking) {
    const CalendarDate now{2027, 6, 1};
    MileageRates rates;
    rates.dBusiness = 0.5;
    rates.dMedical = 0.2;
    MileageRates hmrc = rates;
    hmrc.dBusiness = 0.45;
    hmrc.band = RateBand{10000, 0.25};
    const struct {
        const char* what;
        std::function<void(PagesDoc&, PagesDoc&)> fill;
        int nVehicles;
        TaxYearSpan span;
        MileageRates rates;
        std::vector<std::string> texts;
        std::vector<std::string> absent;
    } cases[] = {
        {"each kind in its line, the odometer's gaps personal, business use over all miles",
         [](PagesDoc& car, PagesDoc&) {
             car.Trip("03/01/26", 1000, 1100, "Client").Trip("03/10/26", 1300, 1400, "Client");
             car.Trip(TripKind::personal, "03/02/26", 1100, 1130);
             car.Trip(TripKind::commute, "03/03/26", 1130, 1150);
             car.Trip(TripKind::medical, "03/04/26", 1150, 1190);
             car.Trip(TripKind::moving, "03/05/26", 1190, 1200);
             car.Trip(TripKind::charity, "03/06/26", 1200, 1250);
             car.Service("12/01/26", 1500, "Tires");
         },
         1,
         {2026, {}},
         rates,
         {"Trips dated in 2026 : 7", "Business miles : 200",
          "Medical or moving miles : 50 (medical 40, moving 10)", "Charity miles : 50",
          "Personal miles : 200 (personal trips 30, commute trips 20, miles no trip covers 150)",
          "Lowest odometer reading dated in 2026 : 1000 (03/01/26, start of a trip)",
          "Highest odometer reading dated in 2026 : 1500 (12/01/26, maintenance entry)",
          "Miles between them : 500", "Business use : 40.00 %", "200 business miles x $0.50 a mile",
          "$100.00", "= standard mileage figure", "$100.00",
          "50 medical or moving miles x $0.20 a mile", "$10.00", "50 charity miles x $0.14 a mile",
          "$7.00"},
         {"odometer runs backwards"}},
        {"a personal trip on the year's first day is its first reading: no miles go uncounted",
         [](PagesDoc& car, PagesDoc&) {
             car.Trip("12/30/25", 1000, 1100, "Old year").Trip("01/03/26", 1250, 1300, "New");
             car.Trip(TripKind::personal, "01/01/26", 1100, 1250);
         },
         1,
         {2026, {}},
         rates,
         {"Trips dated in 2026 : 2",
          "Personal miles : 150 (personal trips 150, commute trips 0, miles no trip covers 0)",
          "Lowest odometer reading dated in 2026 : 1100 (01/01/26, start of a trip)",
          "Business use : 25.00 %"},
         {"counted in neither year", "at most"}},
        {"two vehicles in a UK year: the band counts business miles only, parking is business",
         [](PagesDoc& car, PagesDoc& van) {
             car.SetTitle(u"car.log"_s);
             car.Trip("04/06/26", 100, 6100, "Spring").Trip("05/01/26", 6200, 9200, "May");
             car.Trip(TripKind::commute, "04/07/26", 6100, 6200);
             car.Expense("05/01/26", "Parking", 12.5f).Expense("05/01/26", "Tolls", 2.0f);
             car.Expense("05/01/26", "Gas & Oil", 100.0f);
             van.SetTitle(u"van.log"_s);
             van.Trip(TripKind::personal, "04/05/26", 0, 500);
             van.Trip(TripKind::charity, "04/10/26", 500, 700);
             van.Trip("06/01/26", 700, 3700, "June");
             van.Trip(TripKind::medical, "07/01/26", 3700, 3800);
             van.Service("03/31/27", 4000, "Oil");
             van.Expense("04/01/26", "Parking", 100.0f).Expense("06/01/26", "Parking", 7.5f);
         },
         2,
         {2026, {4, 6}},
         hmrc,
         {"(car.log)",
          "Trips dated in 2026-27 : 3",
          "Business miles : 9000",
          "Medical or moving miles : 0 (medical 0, moving 0)",
          "Personal miles : 100 (personal trips 0, commute trips 100, miles no trip covers 0)",
          "Business use : 98.90 %",
          "Parking                         12.50",
          "Total                          114.50",
          "9000 business miles x $0.45 a mile",
          "$4050.00",
          "+ business tolls (category Tolls), which the rate does not cover",
          "$2.00",
          "+ business parking (category Parking), which the rate does not cover",
          "$12.50",
          "= standard mileage figure",
          "$4064.50",
          "$100.00 of expenses other than tolls and parking x 98.90 % business use",
          "$98.90",
          "+ business tolls, at 100 %",
          "$2.00",
          "+ business parking, at 100 %",
          "$12.50",
          "= actual expense figure",
          "$113.40",
          "(van.log)",
          "Trips dated in 2026-27 : 3",
          "Business miles : 3000",
          "Medical or moving miles : 100 (medical 100, moving 0)",
          "Charity miles : 200",
          "Personal miles : 200 (personal trips 0, commute trips 0, miles no trip covers 200)",
          "Business use : 85.71 %",
          "1000 business miles x $0.45 a mile",
          "$450.00",
          "+ 2000 business miles after the first 10000 x $0.25 a mile",
          "$500.00",
          "+ business parking",
          "$7.50",
          "= standard mileage figure",
          "$957.50",
          "= actual expense figure",
          "$7.50",
          "100 medical or moving miles x $0.20 a mile",
          "$20.00",
          "200 charity miles x $0.14 a mile",
          "$28.00",
          "All 2 vehicles",
          "Trips dated in 2026-27 : 6",
          "Business miles : 12000",
          "Medical or moving miles : 100 (medical 100, moving 0)",
          "Charity miles : 200",
          "Personal miles : 300 (personal trips 0, commute trips 100, miles no trip covers 200)",
          "10000 business miles x $0.45 a mile",
          "$4500.00",
          "+ 2000 business miles after the first 10000",
          "$500.00",
          "+ business tolls",
          "$2.00",
          "+ business parking",
          "$20.00",
          "= standard mileage figure",
          "$5022.00",
          "Actual expense figures of the vehicles, added up",
          "$120.90",
          "100 medical or moving miles x $0.20 a mile",
          "$20.00",
          "200 charity miles x $0.14 a mile",
          "$28.00",
          "Personal tolls and parking should not be in the log"},
         {"counted in neither year"}},
    };
    for (const auto& c : cases) {
        PagesDoc car;
        PagesDoc van;
        c.fill(car, van);
        std::vector<const CTresslinDoc*> docs{&car, &van};
        docs.resize(static_cast<std::size_t>(c.nVehicles));
        const std::vector<std::string> page = PageTexts(ReadTaxPage(docs, c.span, c.rates, now));
        ExpectInOrder(page, c.texts, c.what);
        for (const std::string& text : c.absent)
            EXPECT_THAT(page, ::testing::Not(::testing::Contains(::testing::HasSubstr(text))))
                << c.what;
    }

    // The latest trip of any kind names the year the dialog offers first.
    PagesDoc doc;
    doc.Trip("03/01/26", 0, 10).Trip(TripKind::charity, "05/01/26", 10, 20);
    EXPECT_EQ(LatestTripYear(doc, {4, 6}), 2026);
}

// The lines of a page that name miles: the word itself, not "mileage".
std::vector<std::string> MilesNamed(const std::vector<std::string>& page) {
    std::vector<std::string> named;
    const QRegularExpression miles(u"\\bmiles?\\b"_s, QRegularExpression::CaseInsensitiveOption);
    for (const std::string& line : page)
        if (miles.match(QString::fromStdString(line)).hasMatch())
            named.push_back(line);
    return named;
}

// A kilometre log's page names kilometres wherever a miles log's names miles; a page over both
// gives each vehicle its own unit, totals the vehicles of each unit apart and runs the band over
// each unit on its own.
TEST(TaxSummaryPage, AKilometreLogIsCountedAndNamedInKilometres) {
    const CalendarDate now{2027, 1, 2};
    PagesDoc km;
    km.m_extension.unit = DistanceUnit::kilometres;
    km.Trip("12/30/25", 900, 1000, "Old year").Trip("01/03/26", 1050, 1550, "Client");
    km.Trip("02/01/26", 1550, 12550, "Long");
    TaxYearSpan span{2026, {}};
    MileageRates rates;
    rates.dBusiness = 0.3;
    const std::vector<std::string> alone = PageTexts(ReadTaxPage({&km}, span, rates, now));
    ExpectInOrder(alone,
                  {"50 km between 12/30/25 (1000) and 01/03/26 (1050) are counted in neither",
                   "Business km : 11500", "Medical or moving km : 0", "Charity km : 0",
                   "Personal km : ", "km no trip covers", "Kilometres between them : 11500",
                   "Business use : at most 100.00 % and at least 99.57 % (50 km no year counts)",
                   "11500 business km x $0.30 a km", "$3450.00",
                   "0 medical or moving km : no rate given", "0 charity km x $0.14 a km"},
                  "a kilometre log");
    EXPECT_THAT(MilesNamed(alone), ::testing::IsEmpty());

    PagesDoc car;
    car.SetTitle(u"car.log"_s);
    car.Trip("03/01/26", 0, 9000, "Spring");
    km.SetTitle(u"km.log"_s);
    rates.band = RateBand{10000, 0.25};
    const CTaxPage both = ReadTaxPage({&car, &km}, span, rates, now);
    // 9000 miles and 11500 km: only the kilometres pass 10000 of their own.
    EXPECT_EQ(both.vehicles[0].lBandMiles, 0);
    EXPECT_EQ(both.vehicles[1].lBandMiles, 1500);
    const std::vector<std::string> texts = PageTexts(both);
    ExpectInOrder(texts,
                  {"Vehicle 1 of 2 :", "Business miles : 9000",
                   "9000 business miles x $0.30 a mile", "Vehicle 2 of 2 :", "Business km : 11500",
                   "10000 business km x $0.30 a km",
                   "+ 1500 business km after the first 10000 x $0.25 a km", "$375.00",
                   "Vehicles in miles : 1 of 2", "Business miles : 9000", "$2700.00",
                   "Vehicles in km : 1 of 2", "Business km : 11500", "$3375.00"},
                  "miles and kilometres");
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr("All 2 vehicles"))));
}

TEST(TaxYear, StartsOnADayEveryYearHasAndItsBandIsMilesAndARate) {
    const struct {
        const char* typed;
        std::optional<YearStart> start;
    } starts[] = {{"04/06", YearStart{4, 6}},
                  {" 01/01 ", YearStart{}},
                  {"12/31", YearStart{12, 31}},
                  {"02/29", {}},
                  {"4/6", {}},
                  {"13/01", {}},
                  {"04/31", {}},
                  {"0406", {}},
                  {"", {}}};
    for (const auto& c : starts) {
        EXPECT_EQ(ReadYearStartText(QString::fromLatin1(c.typed)), c.start) << c.typed;
        if (c.start) {
            EXPECT_EQ(ReadYearStartText(DecodeWindows1252(YearStartText(*c.start))), c.start);
        }
    }
    const struct {
        const char* typed;
        std::optional<RateBand> band;
    } bands[] = {{"10000:0.25", RateBand{10000, 0.25}},
                 {" 0:0.1 ", RateBand{0, 0.1}},
                 {"10,000:0.25", {}},
                 {"10000", {}},
                 {":0.25", {}},
                 {"10000:", {}},
                 {"10000:11", {}},
                 {"-5:0.25", {}}};
    for (const auto& c : bands)
        EXPECT_EQ(ReadRateBandText(QString::fromLatin1(c.typed)), c.band) << c.typed;
    // A year that starts on 12/31 ends on 12/30 of the next; one of 01/01 is its calendar year.
    EXPECT_EQ((TaxYearSpan{2026, {12, 31}}.Last()), (CalendarDate{2027, 12, 30}));
    EXPECT_EQ((TaxYearSpan{2024, {3, 1}}.Last()), (CalendarDate{2025, 2, 28}));
    EXPECT_EQ((TaxYearSpan{2026, {}}.Last()), (CalendarDate{2026, 12, 31}));
}

// A tax year is one a two-digit date names: in 2027, 1947 to 2046, and 68 is 1968.
TEST(TaxYear, IsAYearTheTwoDigitDatesName) {
    const FixedToday clock{QDate(2027, 1, 2)};
    const struct {
        const char* typed;
        std::optional<int> year;
    } cases[] = {{"1946", std::nullopt}, {"1947", 1947}, {" 2046 ", 2046}, {"2047", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadTaxYearText(QString::fromLatin1(c.typed)), c.year) << c.typed;

    PagesDoc doc;
    doc.Trip("12/30/68", 1000, 1100).Trip("01/03/69", 1100, 1250);
    EXPECT_EQ(Year(doc, 1968, 0.3, today).miles.lBusiness, 100);
    EXPECT_EQ(Year(doc, 1969, 0.3, today).miles.lBusiness, 150);
    EXPECT_EQ(LatestTripYear(doc), 1969);
}

TEST(MileageRate, ReadsADecimalFromZeroToTenWithUpToFourDecimalsAndPrintsTwoToFour) {
    const struct {
        const char* typed;
        std::optional<double> rate;
        const char* printed;
    } cases[] = {
        {"0.655", 0.655, "0.655"},
        {" 0.3 ", 0.3, "0.30"},
        {"10", 10, "10.00"},
        {"0", 0, "0.00"},
        {".5", 0.5, "0.50"},
        {"1.2345", 1.2345, "1.2345"},
        {"7.", 7, "7.00"},
        {"10.0001", {}, ""},
        {"-0.1", {}, ""},
        {"0.12345", {}, ""},
        {"1e-3", {}, ""},
        {"1234567", {}, ""},
        {"", {}, ""},
        {"abc", {}, ""},
        {"0,5", {}, ""},
    };
    for (const auto& c : cases) {
        const std::optional<double> rate = ReadMileageRateText(QString::fromLatin1(c.typed));
        EXPECT_EQ(rate, c.rate) << c.typed;
        if (rate) {
            EXPECT_EQ(MileageRateText(*rate), CString(c.printed)) << c.typed;
        }
    }
}

// Three vehicles do not fit one page: every later page opens with the heading of the section
// it goes on with, "(continued)", or with a section's own heading, so no figure is left without
// the vehicle it belongs to.
TEST(TaxSummaryPage, APageThatGoesOnWithASectionNamesIt) {
    std::vector<PagesDoc> logs(3);
    std::vector<const CTresslinDoc*> docs;
    for (PagesDoc& log : logs) {
        log.m_strYear = "2021";
        log.m_strMake = "Lumo";
        log.Trip("03/01/26", 1000, 1100, "Client").Expense("03/01/26", "Parking", 4.0f);
        log.RecalcTotals();
        docs.push_back(&log);
    }
    TaxYearSpan span;
    span.nYear = 2026;
    MileageRates rates;
    rates.dBusiness = 0.7;
    const CTaxPage page = ReadTaxPage(docs, span, rates, today);
    const int nPages = CountTaxSummaryPages(page, letterHeight);
    ASSERT_GE(nPages, 3);
    std::string section;
    int nContinued = 0;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        CRecordingDC dc(true);
        PrintTaxSummaryPage(dc, page, nPage, letterHeight);
        std::vector<std::string> texts;
        for (const CRecordingDC::Call& call : dc.Calls())
            if (call.kind == CRecordingDC::Call::textOut)
                texts.push_back(call.text.str());
        ASSERT_GE(texts.size(), 2u) << nPage;
        const std::string& top = texts[1];
        if (top.ends_with(" (continued)")) {
            EXPECT_EQ(top, section + " (continued)") << nPage;
            ++nContinued;
        } else {
            EXPECT_TRUE(top.starts_with("Vehicle ") || top == "All 3 vehicles") << top;
        }
        for (const std::string& text : texts)
            if (text.starts_with("Vehicle ") || text == "All 3 vehicles")
                section = text;
    }
    EXPECT_GE(nContinued, 1);
    EXPECT_EQ(section, "All 3 vehicles");
}

TEST(TaxSummaryPage, ShowsBothFiguresAndSaysWhatTheyAreNot) {
    PagesDoc doc;
    doc.m_strYear = "1994";
    doc.m_strMake = "Lumo";
    doc.m_strModel = "Vester";
    doc.Trip("03/01/95", 1000, 1100, "Client").Trip("03/02/95", 1150, 1250, "Client");
    doc.Expense("03/01/95", "Gas & Oil", 30.0f).Expense("03/05/95", "Parts", 12.5f);
    doc.Expense("03/02/95", "Tolls", 4.0f);
    doc.RecalcTotals();
    const CTaxPage page = Page(doc, 1995, 0.3, today);
    EXPECT_EQ(CountTaxSummaryPages(page, letterHeight), 1);
    CRecordingDC dc(true);
    PrintTaxSummaryPage(dc, page, 1, letterHeight);
    EXPECT_THAT(
        Drawn(dc),
        ElementsAre("P 300 0 TAX YEAR SUMMARY 1995", "P 0 -36 Vehicle : 1994 Lumo Vester",
                    "P 0 -72 Mileage", "P line 0 -90 800 -90", "P 0 -94 Trips dated in 1995 : 2",
                    "P 0 -114 Business miles : 200",
                    "P 0 -134 Medical or moving miles : 0 (medical 0, moving 0)",
                    "P 0 -154 Charity miles : 0",
                    "P 0 -174 Personal miles : 50 (personal trips 0, commute trips 0, miles no "
                    "trip covers 50)",
                    "P 0 -194 Lowest odometer reading dated in 1995 : 1000 (03/01/95, start of a "
                    "trip)",
                    "P 0 -214 Highest odometer reading dated in 1995 : 1250 (03/02/95, end of a "
                    "trip)",
                    "P 0 -234 Miles between them : 250", "P 0 -254 Business use : 80.00 %",
                    "P 0 -290 Expenses", "P line 0 -308 800 -308",
                    "P 0 -312 Gas & Oil                       30.00",
                    "P 0 -332 Tires                            0.00",
                    "P 0 -352 Tolls                            4.00",
                    "P 0 -372 License/Registration             0.00",
                    "P 0 -392 Inspection                       0.00",
                    "P 0 -412 Insurance                        0.00",
                    "P 0 -432 Parts                           12.50",
                    "P 0 -452 Repairs                          0.00",
                    "P 0 -472 Other                            0.00",
                    "P 0 -492 Total                           46.50",
                    "P 0 -528 Two ways to figure the vehicle's cost", "P line 0 -546 800 -546",
                    "P 0 -550 Standard mileage figure:",
                    "P 0 -570   200 business miles x $0.30 a mile                         "
                    "                     $60.00",
                    "P 0 -590   + business tolls (category Tolls), which the rate does not"
                    " cover                $4.00",
                    "P 0 -610   + business parking (category Parking), which the rate does not"
                    " cover            $0.00",
                    "P 0 -630   = standard mileage figure                                 "
                    "                     $64.00",
                    "P 0 -666 Actual expense figure:",
                    "P 0 -686   $42.50 of expenses other than tolls and parking x 80.00 % "
                    "business use         $34.00",
                    "P 0 -706   + business tolls, at 100 %                                "
                    "                      $4.00",
                    "P 0 -726   + business parking, at 100 %                              "
                    "                      $0.00",
                    "P 0 -746   = actual expense figure                                   "
                    "                     $38.00",
                    "P 0 -782 Medical, moving and charity driving", "P line 0 -800 800 -800",
                    "P 0 -804   0 medical or moving miles : no rate given",
                    "P 0 -824   0 charity miles x $0.14 a mile                                     "
                    "             $0.00",
                    "P 0 -860 Personal tolls and parking should not be in the log: its tolls "
                    "and its parking are",
                    "P 0 -880 counted as business ones, added whole to either figure.",
                    "P 0 -916 These figures are for record keeping only. They are not tax "
                    "advice, and this page claims",
                    "P 0 -936 no compliance with any tax rule. Ask a tax adviser which figure "
                    "applies to you."));
}

TEST(TaxSummaryPage, WarnsAboveTheFiguresWithTheFirstTenProblems) {
    PagesDoc doc;
    for (int nDay = 1; nDay <= 12; ++nDay) {
        char date[16];
        std::snprintf(date, sizeof date, "03/%02d/95", nDay);
        doc.Trip(date, 500, 400, "Back");
    }
    doc.RecalcTotals();
    const CTaxPage page = Page(doc, 1995, 0.3, today);
    ASSERT_EQ(page.vehicles.front().problems.size(), 12);
    CRecordingDC dc(true);
    PrintTaxSummaryPage(dc, page, 1, letterHeight);
    const std::vector<std::string> drawn = Drawn(dc);
    ASSERT_GE(drawn.size(), 16u);
    EXPECT_THAT(std::vector(drawn.begin(), drawn.begin() + 16),
                ElementsAre("P 300 0 TAX YEAR SUMMARY 1995", "P 0 -36 Vehicle :   ",
                            "P 0 -72 The odometer check finds problems in this year's entries; "
                            "correct them before using",
                            "P 0 -92 these figures:",
                            "P 0 -112 - 03/01/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -132 - 03/02/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -152 - 03/03/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -172 - 03/04/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -192 - 03/05/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -212 - 03/06/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -232 - 03/07/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -252 - 03/08/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -272 - 03/09/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -292 - 03/10/95 \"Back\": ends at 400, 100 miles below its start "
                            "(500).",
                            "P 0 -312 ... and 2 more.", "P 0 -348 Mileage"));
}

TEST(TaxSummaryPage, ALongFindingWrapsBetweenWords) {
    PagesDoc doc;
    doc.Trip("03/01/95", 1000, 1100, "A").Trip("03/02/95", 1000, 1100, "A longer memo of a trip");
    doc.RecalcTotals();
    CRecordingDC dc(true);
    PrintTaxSummaryPage(dc, Page(doc, 1995, 0.3, today), 1, letterHeight);
    const std::vector<std::string> drawn = Drawn(dc);
    ASSERT_GE(drawn.size(), 6u);
    EXPECT_EQ(drawn[4],
              "P 0 -112 - 03/02/95 \"A longer memo of a trip\": starts at 1000, 100 miles "
              "below the end of the");
    EXPECT_EQ(drawn[5], "P 0 -132   trip before it by date, 03/01/95 \"A\" (1100): the odometer "
                        "runs backwards.");
}

// Many categories of their own: the page continues on a second one under the same heading.
TEST(TaxSummaryPage, APageThatDoesNotFitContinuesOnTheNext) {
    PagesDoc doc;
    doc.Trip("03/01/95", 1000, 1100, "Client");
    for (int n = 0; n < 40; ++n)
        doc.Expense("03/02/95", ("Own category " + std::to_string(n)).c_str(), 1.0f);
    const CTaxPage page = Page(doc, 1995, 0.3, today);
    const auto pageTexts = [&](int nPage, int nHeight) {
        CRecordingDC dc(true);
        PrintTaxSummaryPage(dc, page, nPage, nHeight);
        std::vector<std::string> texts;
        for (const CRecordingDC::Call& call : dc.Calls()) {
            EXPECT_LE(call.y, 0);
            EXPECT_GE(call.y, -nHeight);
            texts.push_back(call.kind == CRecordingDC::Call::textOut ? call.text.str() : "rule");
        }
        return texts;
    };
    ASSERT_EQ(CountTaxSummaryPages(page, letterHeight), 2);
    const std::vector<std::string> first = pageTexts(1, letterHeight);
    const std::vector<std::string> second = pageTexts(2, letterHeight);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front(), "TAX YEAR SUMMARY 1995");
    // Together the two pages hold every line of one tall page, once and in order.
    std::vector<std::string> both = first;
    both.insert(both.end(), second.begin() + 1, second.end());
    EXPECT_EQ(CountTaxSummaryPages(page, 100000), 1);
    EXPECT_EQ(both, pageTexts(1, 100000));
}

} // namespace
