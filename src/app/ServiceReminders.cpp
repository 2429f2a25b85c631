#include "app/ServiceReminders.h"

#include "platform/core/Profile.h"

std::vector<CServiceInterval> SettingsServiceIntervals(const CProfile& settings) {
    return ReadServiceIntervals(settings);
}

bool KeepServiceIntervals(CProfile& settings, const std::vector<CServiceInterval>& intervals) {
    WriteServiceIntervals(settings, intervals);
    return settings.Flush();
}

std::vector<CServiceState> ServiceStatesOf(const CTresslinDoc& doc, const CProfile& settings) {
    return ServiceStates(doc, SettingsServiceIntervals(settings), CalendarToday());
}

QStringList ServiceDueLines(const CTresslinDoc& doc, const CProfile& settings) {
    QStringList lines;
    for (const CServiceState& state : ServiceStatesOf(doc, settings))
        lines << state.Line();
    if (lines.isEmpty())
        lines << QStringLiteral("No service intervals are set: give them under Edit > Service "
                                "Intervals.");
    return lines;
}
