// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"

#include <compare>
#include <optional>

// A date text is "mm/dd/yy": 8 characters with "/" as the 3rd and 6th. Nothing else is tested.
bool IsValidDateText(const CString& text);

// The hundred years a two-digit year names: from today's year less 80 to today's year plus 19
// (in 2027, 1947 to 2046), today being the program's clock's.
struct YearWindow {
    int nFirst;
    int nLast;
};
YearWindow TwoDigitYears();

// The one date order of the program: two dates in calendar form ("mm/dd/yy", six digits,
// month 01-12, day 01-31) compare as (year, month, day), yy being the year of TwoDigitYears
// that ends in it, so a log kept over a year end stays in order; a day no month has (02/31/94)
// compares by its numbers. Any other pair compares as texts, byte by byte.
std::strong_ordering CompareDates(const CString& date, const CString& other);

inline bool DateComesAfter(const CString& date, const CString& other) {
    return CompareDates(date, other) > 0;
}

// A day of the calendar; ordered by year, then month, then day.
struct CalendarDate {
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// The day a date text names, when it is "mm/dd/yy" in digits and that day exists, yy read in
// TwoDigitYears. Nothing otherwise.
std::optional<CalendarDate> ReadCalendarDate(const CString& text);
// Whether a date text names a day the calendar has: 02/30/01 and ab/cd/ef do not.
bool IsCalendarDay(const CString& text);

// Today, from the program's one clock.
CalendarDate CalendarToday();

// A day as the program writes it: "mm/dd/yy" when its year is in TwoDigitYears, so that the text
// reads back as that day, and "mm/dd/yyyy" when it is not.
CString DateTextOf(const CalendarDate& date);

// A date text with its calendar form read once, for comparing one date with many in the same
// order as CompareDates. Dates compared with each other are read in the same `years`, taken once
// (TwoDigitYears) for all of them.
struct OrderedDate {
    OrderedDate(const CString& date, const YearWindow& years);
    CString text;
    std::optional<CalendarDate> form;
};
std::strong_ordering CompareDates(const OrderedDate& date, const OrderedDate& other);

// Whether a date text is in calendar form, so that it compares by (year, month, day).
bool HasCalendarForm(const CString& date, const YearWindow& years);
