#pragma once

#include "platform/core/String.h"

#include <QDate>

#include <functional>

// Today's local date as "mm/dd/yy".
CString GetTodayDate();

// The clock that GetTodayDate reads; returns the one installed before.
using DateClock = std::function<QDate()>;
DateClock SetDateClock(DateClock clock);
