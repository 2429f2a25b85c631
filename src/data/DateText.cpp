#include "data/DateText.h"

namespace {

// The number two digit characters at `i` spell, or -1.
int TwoDigits(const CString& text, int i) {
    const char hi = text.GetAt(i);
    const char lo = text.GetAt(i + 1);
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9')
        return -1;
    return (hi - '0') * 10 + (lo - '0');
}

int DaysInMonth(int nYear, int nMonth) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return nMonth == 2 && leap ? 29 : days[nMonth - 1];
}

} // namespace

bool IsValidDateText(const CString& text) {
    return text.GetLength() == 8 && text.GetAt(2) == '/' && text.GetAt(5) == '/';
}

std::optional<CalendarDate> ReadCalendarDate(const CString& text) {
    if (!IsValidDateText(text))
        return std::nullopt;
    const int nMonth = TwoDigits(text, 0);
    const int nDay = TwoDigits(text, 3);
    const int yy = TwoDigits(text, 6);
    if (nMonth < 1 || nMonth > 12 || nDay < 1 || yy < 0)
        return std::nullopt;
    const int nYear = yy >= 69 ? 1900 + yy : 2000 + yy;
    if (nDay > DaysInMonth(nYear, nMonth))
        return std::nullopt;
    return CalendarDate{nYear, nMonth, nDay};
}
