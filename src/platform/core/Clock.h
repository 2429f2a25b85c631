// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"
#include "platform/core/String.h"

#include <QDate>
#include <QDateTime>

#include <functional>

// Today's local date, for every part of the program and for tresslin-cli.
QDate Today();

// Today as "mm/dd/yy".
CString TodayText();

// What Today() reads; empty, it is the system's clock.
using DateClock = std::function<QDate()>;
Seam<DateClock>& TodayClock();

// The local time now, with its offset from UTC, to the second. With a fixed date (TodayClock)
// and no fixed time it is noon of that date at UTC, so that tests that fix the date alone see
// the same times on every run.
QDateTime Now();
using TimeClock = std::function<QDateTime()>;
Seam<TimeClock>& NowClock();
