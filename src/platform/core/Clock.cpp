/*
 * Reads today's date from the installed clock, else from the system's.
 */
#include "platform/core/Clock.h"

#include <cstdio>

QDate Today() {
    const DateClock& clock = TodayClock().Get();
    return clock ? clock() : QDate::currentDate();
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
