/*
 * Formats the current date from a replaceable clock; while none is installed, the system's local
 * date is used.
 */
#include "entry/Today.h"

#include <cstdio>

namespace {

DateClock& Clock() {
    static DateClock clock;
    return clock;
}

} // namespace

CString GetTodayDate() {
    const QDate today = Clock() ? Clock()() : QDate::currentDate();
    char buffer[16];
    // The second modulo keeps the year at 0 to 99: 2005 gives 05, and -1 gives 99.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%02d", today.month(), today.day(),
                  ((today.year() % 100) + 100) % 100);
    return CString(buffer);
}

DateClock SetDateClock(DateClock clock) {
    return std::exchange(Clock(), std::move(clock));
}
