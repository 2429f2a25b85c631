// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"
#include "platform/core/String.h"

#include <QDate>

#include <functional>

// Today's local date, for every part of the program and for tresslin-cli.
QDate Today();

// Today as "mm/dd/yy".
CString TodayText();

// What Today() reads; empty, it is the system's clock.
using DateClock = std::function<QDate()>;
Seam<DateClock>& TodayClock();
