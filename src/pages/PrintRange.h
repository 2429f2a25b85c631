#pragma once

#include "data/DateText.h"
#include "platform/core/String.h"

// The print options' range test, both bounds inclusive, in the program's date order. The bounds
// are read once for all the dates tested.
class CPrintRange {
public:
    CPrintRange(const CString& begin, const CString& end) : m_begin(begin), m_end(end) {}

    bool Contains(const CString& date) const {
        const OrderedDate day(date);
        return CompareDates(day, m_begin) >= 0 && CompareDates(day, m_end) <= 0;
    }

private:
    OrderedDate m_begin;
    OrderedDate m_end;
};
