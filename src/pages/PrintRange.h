#pragma once

#include "platform/core/String.h"

// The print options' range test, both bounds inclusive, in the program's date order.
bool InPrintRange(const CString& date, const CString& begin, const CString& end);
