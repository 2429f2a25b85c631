#include "data/OdometerCheck.h"
#include "LogFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const CalendarDate today{1995, 6, 30};

struct TripRow {
    CString date;
    std::int32_t start, end, total;
    CString memo;
};

// A log of these trips, its totals recomputed from them (so that they agree), then touched.
QStringList Check(const std::vector<TripRow>& trips,
                  const std::function<void(CTresslinDoc&)>& touch = {}) {
    CTresslinDoc doc;
    for (const TripRow& t : trips)
        doc.m_tripList.AddTail(new CTrip(t.date, t.start, t.end, t.total, t.memo));
    doc.RecalcTotals();
    if (touch)
        touch(doc);
    QStringList findings = CheckOdometer(doc, today);
    doc.DeleteContents();
    return findings;
}

// Findings as the test writes them.
QStringList Lines(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines)
        list << QString::fromUtf8(line);
    return list;
}

const TripRow first{"01/02/95", 100, 200, 100, "A"};

TEST(OdometerCheck, FindsEachProblemOfATripInItsOwnWords) {
    const struct {
        std::vector<TripRow> trips;
        const char* finding;
    } cases[] = {
        {{first, {"01/03/95", 180, 250, 70, "B"}},
         "01/03/95 \"B\": starts at 180, 20 miles below the end of the trip above it (200); 20 "
         "miles counted twice."},
        {{first, {"01/03/95", 230, 300, 70, "B"}},
         "01/03/95 \"B\": starts at 230, 30 miles above the end of the trip above it (200); 30 "
         "miles driven that the log does not hold (log them as personal driving)."},
        {{first, {"01/03/95", 201, 271, 70, ""}},
         "01/03/95 (no memo): starts at 201, 1 mile above the end of the trip above it (200); 1 "
         "mile driven that the log does not hold (log them as personal driving)."},
        {{{"01/02/95", 200, 150, -50, "Back"}},
         "01/02/95 \"Back\": ends at 150, 50 miles below its start (200)."},
        {{first, {"02/30/95", 200, 270, 70, "two\r\nlines"}},
         "02/30/95 \"two lines\" (70 miles): the date is not a calendar date."},
        // Text order puts January 1995 before December 1994; the calendar does not.
        {{{"01/02/95", 100, 200, 100, "A"}, {"12/30/94", 200, 210, 10, "B"}},
         "12/30/94 \"B\" (10 miles): dated before the trip above it, 01/02/95 \"A\"."},
        {{first, {"07/01/95", 200, 201, 1, "B"}}, "07/01/95 \"B\" (1 mile): dated after today."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check(c.trips), Lines({c.finding})) << c.finding;
}

TEST(OdometerCheck, WeighsTheStoredTotalsAgainstTheTrips) {
    const std::vector<TripRow> trips{first, {"01/03/95", 200, 270, 70, "B"}};
    EXPECT_EQ(Check(trips, [](CTresslinDoc& doc) { doc.m_lBusinessMileage = 190; }),
              Lines({"Business mileage is 190, but the listed trips add up to 170 (20 miles "
                     "apart)."}));
    EXPECT_EQ(Check(trips, [](CTresslinDoc& doc) { doc.m_lBeginMileage = 90; }),
              Lines({"Miles to date are 170, but the last mileage entry less the beginning "
                     "mileage is 270 - 90 = 180 (10 miles apart)."}));
}

TEST(OdometerCheck, FindsNothingInALogInOrder) {
    CTresslinDoc doc;
    FillExample(doc);
    EXPECT_TRUE(CheckOdometer(doc, today).isEmpty());
    doc.DeleteContents();
    // Across a year end in calendar order, a trip on today's date, and an empty log.
    EXPECT_TRUE(
        Check({{"12/31/94", 100, 200, 100, "A"}, {"06/30/95", 200, 300, 100, "B"}}).isEmpty());
    EXPECT_TRUE(Check({}).isEmpty());
    // A new log: a beginning mileage, no mileage entry yet.
    EXPECT_TRUE(Check({}, [](CTresslinDoc& fresh) { fresh.m_lBeginMileage = 500; }).isEmpty());
}

TEST(OdometerCheck, GivesEveryFindingInListOrder) {
    EXPECT_EQ(Check({first, {"ab/cd/ef", 150, 120, -30, "B"}, {"01/04/95", 120, 130, 10, "C"}}),
              (Lines({
                  "ab/cd/ef \"B\": starts at 150, 50 miles below the end of the trip above it "
                  "(200); 50 miles counted twice.",
                  "ab/cd/ef \"B\": ends at 120, 30 miles below its start (150).",
                  "ab/cd/ef \"B\" (-30 miles): the date is not a calendar date.",
              })));
}

} // namespace
