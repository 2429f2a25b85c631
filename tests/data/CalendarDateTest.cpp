/*
 * Pins down how mm/dd/yy texts are read as calendar days and how two date texts are ordered.
 * ReadCalendarDate gives a value only for a day that exists, and those values order by year, month
 * and day. CompareDates works on the texts themselves, so it also has an answer for dates that
 * ReadCalendarDate refuses, and DateComesAfter must agree with it.
 */
#include "data/DateText.h"

#include <gtest/gtest.h>

namespace {

// Two-digit years 69 to 99 mean 1969 to 1999, and 00 to 68 mean 2000 to 2068. Both digits of each
// part are required, so 4/18/94 is refused, with or without a leading space.
TEST(CalendarDate, ReadsDaysThatExistInMmDdYy) {
    const struct {
        const char* text;
        int year; // 0: not a day
        int month;
        int day;
    } cases[] = {
        {"04/18/94", 1994, 4, 18},
        {"01/01/69", 1969, 1, 1},
        {"12/31/68", 2068, 12, 31},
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
            // Skips the dereference below, since a refused date holds no value.
            continue;
        }
        ASSERT_TRUE(day) << c.text;
        EXPECT_EQ(*day, (CalendarDate{c.year, c.month, c.day})) << c.text;
    }
}

TEST(CalendarDate, OrdersByYearThenMonthThenDay) {
    // As plain text 01/05/95 would sort before 12/20/94; only the year makes it later.
    EXPECT_LT(*ReadCalendarDate("12/20/94"), *ReadCalendarDate("01/05/95"));
    EXPECT_LT(*ReadCalendarDate("12/31/99"), *ReadCalendarDate("01/01/00"));
    EXPECT_LT(*ReadCalendarDate("04/18/94"), *ReadCalendarDate("04/19/94"));
}

// If either side has no calendar form, both are compared as texts: 01/32/94 comes after 01/04/95
// because 3 is above 0 at the fourth character, though its year is earlier.
TEST(DateOrder, ComparesCalendarFormsAsDaysAndAnythingElseAsText) {
    const struct {
        const char* date;
        const char* other;
        int order; // -1: before, 0: same place, 1: after
    } cases[] = {
        {"04/18/94", "04/19/94", -1}, {"04/18/94", "04/18/94", 0},
        {"01/03/95", "12/28/94", 1},                                // a year end
        {"12/20/94", "01/05/95", -1}, {"12/31/99", "01/01/00", -1}, // a century
        {"12/31/68", "01/01/69", 1},                                // 68 is 2068, 69 is 1969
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
        // Equal dates do not come after each other, so order 0 must give false here.
        EXPECT_EQ(DateComesAfter(c.date, c.other), c.order > 0) << c.date << " : " << c.other;
    }
}

} // namespace
