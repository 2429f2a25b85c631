#pragma once

#include "platform/core/String.h"

// The print options' range test, both bounds inclusive. Where the date and both bounds are
// calendar dates in mm/dd/yy form they are compared as dates; otherwise as texts, byte by byte.
bool InPrintRange(const CString& date, const CString& begin, const CString& end);
