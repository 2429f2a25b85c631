// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DateText.h"
#include "support/FixedToday.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarDate, ReadsDaysThatExistInMmDdYy) {
    const FixedToday today{QDate(2027, 1, 2)};
    const struct {
        const char* text;
        int year; // 0: not a day
        int month;
        int day;
    } cases[] = {
        {"04/18/94", 1994, 4, 18},
        {"01/01/69", 1969, 1, 1},
        {"12/31/68", 1968, 12, 31},
        {"01/05/00", 2000, 1, 5},
        {"02/29/00", 2000, 2, 29},
        {"02/29/96", 1996, 2, 29},
        {"02/29/01", 0, 0, 0},
        {"02/29/99", 0, 0, 0},
        {"04/31/94", 0, 0, 0},
        {"04/30/94", 1994, 4, 30},
        {"00/10/94", 0, 0, 0},
        {"13/01/94", 0, 0, 0},
        {"04/00/94", 0, 0, 0},
        {"4/18/94", 0, 0, 0},
        {" 4/18/94", 0, 0, 0},
        {"ab/cd/ef", 0, 0, 0},
        {"04/18/9x", 0, 0, 0},
        {"04/18/94 ", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto day = ReadCalendarDate(c.text);
        if (c.year == 0) {
            EXPECT_FALSE(day) << c.text;
            continue;
        }
        ASSERT_TRUE(day) << c.text;
        EXPECT_EQ(*day, (CalendarDate{c.year, c.month, c.day})) << c.text;
    }
}

// yy is the year ending in it from today's year less 80 to today's year plus 19, and a day
// outside those years is written with its four digits.
TEST(TwoDigitYears, AreTheHundredYearsAroundToday) {
    const struct {
        QDate today;
        int first;
        int last;
    } windows[] = {{QDate(2027, 1, 2), 1947, 2046},
                   {QDate(2027, 12, 31), 1947, 2046},
                   {QDate(1994, 4, 18), 1914, 2013},
                   {QDate(2000, 1, 1), 1920, 2019},
                   {QDate(2081, 6, 1), 2001, 2100}};
    for (const auto& w : windows) {
        const FixedToday today{w.today};
        const YearWindow years = TwoDigitYears();
        EXPECT_EQ(years.nFirst, w.first) << w.today.year();
        EXPECT_EQ(years.nLast, w.last) << w.today.year();
        for (const int nYear :
             {w.first - 1, w.first, w.first + 1, w.last - 1, w.last, w.last + 1}) {
            const CalendarDate day{nYear, 7, 4};
            const CString text = DateTextOf(day);
            const bool bInside = nYear >= w.first && nYear <= w.last;
            EXPECT_EQ(text.GetLength(), bInside ? 8 : 10) << text.GetString();
            // What is written reads back as the same day, and only then.
            EXPECT_EQ(ReadCalendarDate(text), bInside ? std::optional(day) : std::nullopt)
                << text.GetString();
        }
    }
    const FixedToday today{QDate(2027, 1, 2)};
    EXPECT_EQ(DateTextOf({1946, 12, 31}), "12/31/1946");
    EXPECT_EQ(DateTextOf({1947, 1, 1}), "01/01/47");
    EXPECT_EQ(DateTextOf({2046, 12, 31}), "12/31/46");
    EXPECT_EQ(DateTextOf({2047, 1, 1}), "01/01/2047");
}

TEST(CalendarDate, OrdersByYearThenMonthThenDay) {
    // As plain text 01/05/95 would sort before 12/20/94; only the year makes it later.
    EXPECT_LT(*ReadCalendarDate("12/20/94"), *ReadCalendarDate("01/05/95"));
    EXPECT_LT(*ReadCalendarDate("12/31/99"), *ReadCalendarDate("01/01/00"));
    EXPECT_LT(*ReadCalendarDate("04/18/94"), *ReadCalendarDate("04/19/94"));
}

TEST(DateOrder, ComparesCalendarFormsAsDaysAndAnythingElseAsText) {
    const FixedToday today{QDate(2027, 1, 2)};
    const struct {
        const char* date;
        const char* other;
        int order; // -1: before, 0: same place, 1: after
    } cases[] = {
        {"04/18/94", "04/19/94", -1}, {"04/18/94", "04/18/94", 0},
        {"01/03/95", "12/28/94", 1},                                // a year end
        {"12/20/94", "01/05/95", -1}, {"12/31/99", "01/01/00", -1}, // a century
        {"12/31/68", "01/01/69", -1},                               // 68 is 1968 in 2027
        {"12/31/46", "01/01/47", 1},                                // 46 is 2046, 47 is 1947
        {"02/31/94", "02/28/94", 1}, // a day no month has, by its numbers
        {"02/31/94", "03/01/94", -1}, {"02/30/94", "02/30/94", 0},
        {"4/18/94", "04/18/94", 1}, // text against calendar: as texts
        {"04/18/94", "4/18/94", -1},  {"13/01/94", "12/31/94", 1}, // month 13 is no calendar form
        {"01/32/94", "01/04/95", 1},                               // day 32 neither
        {"00/10/95", "12/01/94", -1}, {"ab/cd/ef", "01/01/94", 1},
        {"", "01/01/94", -1},         {"", "", 0},
    };
    for (const auto& c : cases) {
        const std::strong_ordering order = CompareDates(c.date, c.other);
        EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, c.order) << c.date << " : " << c.other;
        EXPECT_EQ(DateComesAfter(c.date, c.other), c.order > 0) << c.date << " : " << c.other;
    }
}

} // namespace
