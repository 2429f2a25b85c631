// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DateText.h"

#include "platform/core/Clock.h"

namespace {

// The number two digit characters at `i` spell, or -1.
int TwoDigits(const CString& text, int i) {
    // The caller has checked for a length of 8, so i + 1 stays inside the text.
    const char hi = text.GetAt(i);
    const char lo = text.GetAt(i + 1);
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9')
        return -1;
    return (hi - '0') * 10 + (lo - '0');
}

int DaysInMonth(int nYear, int nMonth) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    // nMonth must already be 1 to 12, as it indexes the table; 2000 is a leap year by the 400
    // rule.
    return nMonth == 2 && leap ? 29 : days[nMonth - 1];
}

// The year of `window` that ends in the two digits yy.
int YearInWindow(int yy, const YearWindow& window) {
    const int nYear = window.nFirst - window.nFirst % 100 + yy;
    return nYear < window.nFirst ? nYear + 100 : nYear;
}

// (year, month, day) of a date in calendar form, its two-digit year read in `years`, or
// nothing; the day need not exist.
std::optional<CalendarDate> ReadCalendarForm(const CString& text, const YearWindow& years) {
    if (!IsValidDateText(text))
        return std::nullopt;
    const int nMonth = TwoDigits(text, 0);
    const int nDay = TwoDigits(text, 3);
    const int yy = TwoDigits(text, 6);
    if (nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31 || yy < 0)
        return std::nullopt;
    return CalendarDate{YearInWindow(yy, years), nMonth, nDay};
}

} // namespace

YearWindow TwoDigitYears() {
    const int nYear = Today().year();
    return {nYear - 80, nYear + 19};
}

bool IsValidDateText(const CString& text) {
    return text.GetLength() == 8 && text.GetAt(2) == '/' && text.GetAt(5) == '/';
}

std::optional<CalendarDate> ReadCalendarDate(const CString& text) {
    const std::optional<CalendarDate> day = ReadCalendarForm(text, TwoDigitYears());
    if (!day || day->nDay > DaysInMonth(day->nYear, day->nMonth))
        return std::nullopt;
    return day;
}

bool IsCalendarDay(const CString& text) {
    return ReadCalendarDate(text).has_value();
}

std::strong_ordering CompareDates(const CString& date, const CString& other) {
    const YearWindow years = TwoDigitYears();
    return CompareDates(OrderedDate(date, years), OrderedDate(other, years));
}

OrderedDate::OrderedDate(const CString& date, const YearWindow& years)
    : text(date), form(ReadCalendarForm(date, years)) {}

bool HasCalendarForm(const CString& date, const YearWindow& years) {
    return ReadCalendarForm(date, years).has_value();
}

std::strong_ordering CompareDates(const OrderedDate& date, const OrderedDate& other) {
    if (date.form && other.form)
        return *date.form <=> *other.form;
    return date.text.Compare(other.text) <=> 0;
}

CalendarDate CalendarToday() {
    const QDate today = Today();
    return CalendarDate{today.year(), today.month(), today.day()};
}

CString DateTextOf(const CalendarDate& date) {
    const YearWindow window = TwoDigitYears();
    const bool bTwoDigits = date.nYear >= window.nFirst && date.nYear <= window.nLast;
    CString text;
    text.Format("%02d/%02d/%0*d", date.nMonth, date.nDay, bTwoDigits ? 2 : 4,
                bTwoDigits ? date.nYear % 100 : date.nYear);
    return text;
}
