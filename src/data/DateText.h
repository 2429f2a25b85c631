#pragma once

#include "platform/core/String.h"

#include <compare>
#include <optional>

// A date text is "mm/dd/yy": 8 characters with "/" as the 3rd and 6th. Nothing else is tested.
bool IsValidDateText(const CString& text);

// Dates are ordered as texts, byte by byte: month, then day, then year.
inline bool DateComesAfter(const CString& date, const CString& other) {
    return date.Compare(other) > 0;
}

// A day of the calendar; ordered by year, then month, then day.
struct CalendarDate {
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// The day a date text names, when it is "mm/dd/yy" in digits and that day exists: a two-digit
// year 69 to 99 is 19yy, 00 to 68 is 20yy. Nothing otherwise.
std::optional<CalendarDate> ReadCalendarDate(const CString& text);
