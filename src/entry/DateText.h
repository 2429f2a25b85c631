#pragma once

#include "platform/core/String.h"

// A date text is "mm/dd/yy": 8 characters with "/" as the 3rd and 6th. Nothing else is tested.
bool IsValidDateText(const CString& text);

// Dates are ordered as texts, byte by byte: month, then day, then year.
inline bool DateComesAfter(const CString& date, const CString& other) {
    return date.Compare(other) > 0;
}
