/*
 * Reads date texts by position and orders them. A text passes a shape test, then digit and range
 * tests that yield year, month and day. Reading a real day also checks the length of its month,
 * which ordering does without. An OrderedDate keeps the text beside its parsed form, so that a
 * comparison can fall back on the text.
 */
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

// (year, month, day) of a date in calendar form, or nothing; the day need not exist.
std::optional<CalendarDate> ReadCalendarForm(const CString& text) {
    if (!IsValidDateText(text))
        return std::nullopt;
    const int nMonth = TwoDigits(text, 0);
    const int nDay = TwoDigits(text, 3);
    const int yy = TwoDigits(text, 6);
    // A pair that is not two digits arrives as -1 and fails here too.
    if (nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31 || yy < 0)
        return std::nullopt;
    return CalendarDate{yy >= 69 ? 1900 + yy : 2000 + yy, nMonth, nDay};
}

} // namespace

bool IsValidDateText(const CString& text) {
    return text.GetLength() == 8 && text.GetAt(2) == '/' && text.GetAt(5) == '/';
}

std::optional<CalendarDate> ReadCalendarDate(const CString& text) {
    const std::optional<CalendarDate> day = ReadCalendarForm(text);
    if (!day || day->nDay > DaysInMonth(day->nYear, day->nMonth))
        return std::nullopt;
    return day;
}

std::strong_ordering CompareDates(const CString& date, const CString& other) {
    return CompareDates(OrderedDate(date), OrderedDate(other));
}

OrderedDate::OrderedDate(const CString& date) : text(date), form(ReadCalendarForm(date)) {}

std::strong_ordering CompareDates(const OrderedDate& date, const OrderedDate& other) {
    if (date.form && other.form)
        return *date.form <=> *other.form;
    return date.text.Compare(other.text) <=> 0;
}

CalendarDate CalendarToday() {
    const QDate today = Today();
    return CalendarDate{today.year(), today.month(), today.day()};
}
