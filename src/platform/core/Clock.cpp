// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Clock.h"

#include <QTimeZone>

#include <chrono>
#include <cstdio>

QDate Today() {
    const DateClock& clock = TodayClock().Get();
    if (clock)
        return clock();
    // The date order reads the year at every comparison, and the system's date costs about a
    // microsecond: it is read again once a second.
    using Steady = std::chrono::steady_clock;
    thread_local Steady::time_point next;
    thread_local QDate today;
    const Steady::time_point now = Steady::now();
    if (!today.isValid() || now >= next) {
        today = QDate::currentDate();
        next = now + std::chrono::seconds(1);
    }
    return today;
}

CString TodayText() {
    const QDate today = Today();
    char buffer[16];
    // Adding 100 brings a negative remainder into 0..99: year -5 gives 95.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%02d", today.month(), today.day(),
                  ((today.year() % 100) + 100) % 100);
    return CString(buffer);
}

Seam<DateClock>& TodayClock() {
    static Seam<DateClock> clock;
    return clock;
}

QDateTime Now() {
    QDateTime now;
    if (const TimeClock& clock = NowClock().Get())
        now = clock();
    else if (TodayClock().Get())
        now = QDateTime(Today(), QTime(12, 0), QTimeZone::utc());
    else
        now = QDateTime::currentDateTime();
    const QTime time = now.time();
    now.setTime(QTime(time.hour(), time.minute(), time.second()));
    return now.toOffsetFromUtc(now.offsetFromUtc());
}

Seam<TimeClock>& NowClock() {
    static Seam<TimeClock> clock;
    return clock;
}
