/*
 * Tests whether a date lies between two bounds, both included.
 */
#include "pages/PrintRange.h"

#include "data/DateText.h"

bool InPrintRange(const CString& date, const CString& begin, const CString& end) {
    return CompareDates(date, begin) >= 0 && CompareDates(date, end) <= 0;
}
