// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DateText.h"
#include "platform/core/String.h"

// The print options' range test, both bounds inclusive, in the program's date order. The bounds
// and the two-digit years are read once for all the dates tested.
class CPrintRange {
public:
    CPrintRange(const CString& begin, const CString& end)
        : m_years(TwoDigitYears()), m_begin(begin, m_years), m_end(end, m_years) {}

    bool Contains(const CString& date) const {
        const OrderedDate day(date, m_years);
        return CompareDates(day, m_begin) >= 0 && CompareDates(day, m_end) <= 0;
    }

private:
    YearWindow m_years;
    OrderedDate m_begin;
    OrderedDate m_end;
};
