#include "pages/PrintRange.h"

#include "data/DateText.h"

bool InPrintRange(const CString& date, const CString& begin, const CString& end) {
    const auto day = ReadCalendarDate(date);
    const auto first = ReadCalendarDate(begin);
    const auto last = ReadCalendarDate(end);
    if (day && first && last)
        return *first <= *day && *day <= *last;
    return date.Compare(begin) >= 0 && date.Compare(end) <= 0;
}
