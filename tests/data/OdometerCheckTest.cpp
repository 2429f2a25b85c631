// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/OdometerCheck.h"
#include "LogFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Fixed, so that the results do not depend on the clock. A trip on 06/30/95 still passes, while
// one on 07/01/95 is dated after today.
const CalendarDate today{1995, 6, 30};

// The total is given apart from start and end, so that a row can contradict itself, such as 90
// miles for 200 to 270.
struct TripRow {
    CString date;
    std::int32_t start, end, total;
    CString memo;
};

using Touch = std::function<void(CTresslinDoc&)>;

// A log of these trips, its totals recomputed from them (so that they agree), then touched.
OdometerCheck CheckLog(const std::vector<TripRow>& trips, const Touch& touch = {}) {
    CTresslinDoc doc;
    for (const TripRow& t : trips)
        doc.m_tripList.AddTail(new CTrip(t.date, t.start, t.end, t.total, t.memo));
    // Has to run before the touch, or it would overwrite the totals that the touch sets wrong on
    // purpose.
    doc.RecalcTotals();
    if (touch)
        touch(doc);
    OdometerCheck check = CheckOdometer(doc, today);
    return check;
}

// Leaves out the closing lines that check.Lines() adds, such as the personal driving, so a log
// without problems gives an empty list.
QStringList Findings(const OdometerCheck& check) {
    QStringList texts;
    for (const OdometerFinding& finding : check.findings)
        texts << finding.text;
    return texts;
}

QStringList Findings(const std::vector<TripRow>& trips, const Touch& touch = {}) {
    return Findings(CheckLog(trips, touch));
}

// Findings as the test writes them.
QStringList Lines(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines)
        list << QString::fromUtf8(line);
    return list;
}

// The two trips join at 200 without a gap. Together they make 170 business miles and 270 - 100 =
// 170 miles to date, so a case built on them reports just what its touch or its extra row breaks.
const TripRow first{"01/02/95", 100, 200, 100, "A"};
const TripRow second{"01/03/95", 200, 270, 70, "B"};

TEST(OdometerCheck, FindsEachKindOfProblemAndNamesItOnce) {
    const struct {
        std::vector<TripRow> trips;
        Touch touch;
        std::initializer_list<const char*> findings;
    } cases[] = {
        // The overlap counts its miles twice, so business use comes out above 100 %.
        {{first, {"01/03/95", 180, 250, 70, "B"}, {"01/04/95", 250, 300, 50, "C"}},
         {},
         {"01/03/95 \"B\": starts at 180, 20 miles below the end of the trip before it by date, "
          "01/02/95 \"A\" (200): the odometer runs backwards.",
          "Business mileage (220) is above the miles to date (200): business use comes out above "
          "100 %."}},
        {{{"01/02/95", 200, 150, -50, "Back"}},
         {},
         {"01/02/95 \"Back\": ends at 150, 50 miles below its start (200)."}},
        // A start corrected after the ending was typed leaves the old total.
        {{first, {"01/03/95", 200, 270, 90, ""}},
         {},
         {"01/03/95 (no memo): its total is 90 miles, but its ending less its starting mileage "
          "is 270 - 200 = 70 miles.",
          "Business mileage (190) is above the miles to date (170): business use comes out above "
          "100 %."}},
        {{first, {"01/03/95", 200, 0, 0, "B"}, {"01/04/95", 200, 300, 100, "C"}},
         {},
         {"01/03/95 \"B\": the ending mileage is 0; a listed trip needs the odometer at its "
          "end."}},
        {{first, {"02/30/95", 200, 270, 70, "two\r\nlines"}},
         {},
         {"02/30/95 \"two lines\" (70 miles): the date is not a calendar date."}},
        {{first, {"", 200, 270, 70, "B"}},
         {},
         {"(no date) \"B\" (70 miles): the date is not a calendar date."}},
        {{first, {"07/01/95", 200, 201, 1, "B"}},
         {},
         {"07/01/95 \"B\" (1 mile): dated after today."}},
        // A bad or future date between two good ones is not passed on to them.
        {{first, {"13/03/95", 200, 300, 100, "B"}, {"01/04/95", 300, 400, 100, "C"}},
         {},
         {"13/03/95 \"B\" (100 miles): the date is not a calendar date."}},
        {{first, {"01/03/96", 200, 300, 100, "B"}, {"01/04/95", 300, 400, 100, "C"}},
         {},
         {"01/03/96 \"B\" (100 miles): dated after today."}},
        {{first, second},
         [](CTresslinDoc& doc) { doc.m_lBusinessMileage = 160; },
         {"Business mileage is 160, but the listed trips add up to 170 (10 miles apart).",
          "Business use reads \"100.00\" %, but 160 business miles of 170 miles to date make "
          "\"94.12\" %."}},
        {{first, second},
         [](CTresslinDoc& doc) { doc.m_lBeginMileage = 90; },
         {"Miles to date are 170, but the last mileage entry less the beginning mileage is 270 - "
          "90 = 180 (10 miles apart)."}},
        {{first, second},
         [](CTresslinDoc& doc) { doc.m_strBusinessPct = "50.00"; },
         {"Business use reads \"50.00\" %, but 170 business miles of 170 miles to date make "
          "\"100.00\" %."}},
        // A stored text is named as it stands, its blanks with it.
        {{{"01/02/95", 100, 150, 50, "A"}, {"01/03/95", 250, 300, 50, "B"}},
         [](CTresslinDoc& doc) { doc.m_strBusinessPct = " 50.00"; },
         {"Business use reads \" 50.00\" %, but 100 business miles of 200 miles to date make "
          "\"50.00\" %."}},
        // Entries of the other lists that no year holds.
        {{first},
         [](CTresslinDoc& doc) {
             doc.m_expenseList.AddTail(new CExpense("Tolls", "04/31/95", "Bridge", 2.5f));
             doc.m_maintList.AddTail(new CMaintenance("", "Oil change", 12000));
         },
         {"Expense of 04/31/95 (Tolls, $2.50, \"Bridge\"): the date is not a calendar date.",
          "Maintenance of (no date) (\"Oil change\" at 12000): the date is not a calendar date."}},
        {{first, second},
         [](CTresslinDoc& doc) {
             doc.m_lLastMileage = 260;
             doc.m_lBeginMileage = 90;
         },
         {"Last mileage is 260, but the last trip by date, 01/03/95 \"B\", ends at 270."}},
        {{first, second},
         [](CTresslinDoc& doc) {
             doc.m_lBeginMileage = 150;
             doc.m_lMilesToDate = 120;
             doc.m_strBusinessPct = "141.67";
         },
         {"Business mileage (170) is above the miles to date (120): business use comes out above "
          "100 %."}},
        // One mile above is above.
        {{first, second},
         [](CTresslinDoc& doc) {
             doc.m_lBeginMileage = 101;
             doc.m_lMilesToDate = 169;
             doc.m_strBusinessPct = "100.59";
         },
         {"Business mileage (170) is above the miles to date (169): business use comes out above "
          "100 %."}},
    };
    for (const auto& c : cases) {
        const QStringList expected = Lines(c.findings);
        EXPECT_EQ(Findings(c.trips, c.touch), expected) << expected.front().toStdString();
    }
}

TEST(OdometerCheck, FindsNothingInALogInOrderAndCountsThePersonalMiles) {
    CTresslinDoc doc;
    FillExample(doc);
    const OdometerCheck example = CheckOdometer(doc, today);
    EXPECT_EQ(example.Lines(),
              Lines({"No problems found.", "Personal driving between trips: 0 miles in 0 gaps."}));

    // In the first row the gaps are 530 - 500 = 30 and 820 - 700 = 120 miles, so 150 in 2 gaps;
    // 600 to 600 is no gap. In the second, the overlap of one mile (200 to 199) and the gap of one
    // mile (250 to 251) cancel out, so the trips' 160 miles still equal 260 - 100.
    const struct {
        std::vector<TripRow> trips;
        Touch touch;
        long long lPersonal;
        int nGaps;
    } cases[] = {
        // Over two year ends in calendar order, with personal driving between.
        {{{"12/20/93", 400, 500, 100, "A"},
          {"12/28/94", 530, 600, 70, "B"},
          {"01/03/95", 600, 700, 100, "C"},
          {"06/30/95", 820, 900, 80, "D"}},
         {},
         150,
         2},
        // Two trips on one day in list order; an overlap of one mile is the odometer's rounding.
        {{first, {"01/02/95", 199, 250, 51, "B"}, {"01/03/95", 251, 260, 9, "C"}}, {}, 1, 1},
        {{}, {}, 0, 0},
        // A new log: a beginning mileage, no mileage entry yet.
        {{}, [](CTresslinDoc& fresh) { fresh.m_lBeginMileage = 500; }, 0, 0},
    };
    for (const auto& c : cases) {
        const OdometerCheck check = CheckLog(c.trips, c.touch);
        // The number of trips marks the failing row; both rows without trips print 0.
        EXPECT_EQ(Findings(check), QStringList()) << c.trips.size();
        EXPECT_EQ(check.lPersonalMiles, c.lPersonal) << c.trips.size();
        EXPECT_EQ(check.nGaps, c.nGaps) << c.trips.size();
    }
    // A gap from 200 to 201 checks the singular forms, "1 mile" and "1 gap".
    EXPECT_EQ(CheckLog({first, {"01/03/95", 201, 271, 70, "B"}}).Lines(),
              Lines({"No problems found.", "Personal driving between trips: 1 mile in 1 gap."}));
}

// The trip without a calendar date takes no part in the chain of trips, so the gap runs from 200
// to 290, 90 miles, and not from 270. Its miles still count: 100 + 60 - 10 = 150 business miles,
// of 280 - 100 = 180 to date, make 83.33 %.
TEST(OdometerCheck, FindingsKeepTheirTripsDateAndComeBeforeThePersonalMiles) {
    const OdometerCheck check =
        CheckLog({first, {"ab/cd/ef", 200, 270, 60, "B"}, {"01/05/95", 290, 280, -10, "C"}},
                 [](CTresslinDoc& doc) { doc.m_strBusinessPct = "1.00"; });
    // Stops the test here on a wrong count, since the lines below index into the findings.
    ASSERT_EQ(check.findings.size(), 4u);
    EXPECT_EQ(check.findings[0].tripDate, std::nullopt); // no calendar date
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(check.findings[2].tripDate, (CalendarDate{1995, 1, 5}));
    EXPECT_EQ(check.findings[3].tripDate, std::nullopt); // the log's totals
    EXPECT_EQ(check.Lines(),
              Lines({"ab/cd/ef \"B\": its total is 60 miles, but its ending less its starting "
                     "mileage is 270 - 200 = 70 miles.",
                     "ab/cd/ef \"B\" (60 miles): the date is not a calendar date.",
                     "01/05/95 \"C\": ends at 280, 10 miles below its start (290).",
                     "Business use reads \"1.00\" %, but 150 business miles of 180 miles to date "
                     "make \"83.33\" %.",
                     "Personal driving between trips: 90 miles in 1 gap."}));
}

// Trips of other kinds are links of the chain: only what no trip covers counts as personal, and
// the business mileage stays that of the business trips, and the latest trip of any kind ends at
// the last mileage.
// The personal-miles line counts only what no trip covers, whatever kind the trips are.
TEST(OdometerCheck, TripsOfOtherKindsCloseTheirGaps) {
    for (const TripKind kind : tripKinds) {
        if (kind == TripKind::business)
            continue;
        const OdometerCheck check =
            CheckLog({{"01/02/95", 100, 150, 50, "Client"}, {"01/04/95", 200, 230, 30, "Client"}},
                     [kind](CTresslinDoc& doc) {
                         auto* home = new CTrip("01/03/95", 150, 190, 40, "Home");
                         home->m_kind = kind;
                         auto* gp = new CTrip("01/05/95", 230, 260, 30, "GP");
                         gp->m_kind = TripKind::medical;
                         doc.m_otherTripList.AddTail(home);
                         doc.m_otherTripList.AddTail(gp);
                         doc.RecalcTotals();
                     });
        EXPECT_EQ(check.Lines(), Lines({"No problems found.",
                                        "Personal driving between trips: 10 miles in 1 gap."}))
            << TripKindKey(kind);
    }

    // A day of mixed driving, a commute before a business trip, is checked in the order it was
    // driven: no trip runs backwards and nothing is left between them.
    EXPECT_EQ(CheckLog({{"01/02/95", 100, 150, 50, "Client"}, {"01/03/95", 170, 200, 30, "Site"}},
                       [](CTresslinDoc& doc) {
                           auto* office = new CTrip("01/03/95", 150, 170, 20, "Office");
                           office->m_kind = TripKind::commute;
                           doc.m_otherTripList.AddTail(office);
                           doc.RecalcTotals();
                       })
                  .Lines(),
              Lines({"No problems found.", "Personal driving between trips: 0 miles in 0 gaps."}));

    // A trip of another kind that runs backwards is named like any other.
    EXPECT_EQ(
        Findings({{"01/02/95", 100, 150, 50, "Client"}},
                 [](CTresslinDoc& doc) {
                     auto* back = new CTrip("01/03/95", 120, 160, 40, "Shop");
                     back->m_kind = TripKind::personal;
                     doc.m_otherTripList.AddTail(back);
                     doc.RecalcTotals();
                 }),
        QStringList{QStringLiteral("01/03/95 \"Shop\": starts at 120, 30 miles below the end "
                                   "of the trip before it by date, 01/02/95 \"Client\" (150): "
                                   "the odometer runs backwards.")});
}

} // namespace
