/*
 * Joins the service interval calculations to the program's settings file and today's date.
 * ServiceDueLines builds on ServiceStatesOf, which asks for the settings on each call, so a list
 * that was kept counts the next time the states are wanted.
 */
#include "app/ServiceReminders.h"

#include "platform/core/Profile.h"
#include "platform/ui/WinApp.h"

std::vector<CServiceInterval> SettingsServiceIntervals() {
    const CWinApp* pApp = AfxGetApp();
    return pApp ? ReadServiceIntervals(CProfile(pApp->GetProfilePath()))
                : std::vector<CServiceInterval>();
}

bool KeepServiceIntervals(const std::vector<CServiceInterval>& intervals) {
    const CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return false;
    CProfile profile(pApp->GetProfilePath());
    WriteServiceIntervals(profile, intervals);
    // False therefore means either a flush that failed or, from the test above, no application
    // object to give a path.
    return profile.Flush();
}

std::vector<CServiceState> ServiceStatesOf(const CTresslinDoc& doc) {
    return ServiceStates(doc, SettingsServiceIntervals(), CalendarToday());
}

QStringList ServiceDueLines(const CTresslinDoc& doc) {
    QStringList lines;
    for (const CServiceState& state : ServiceStatesOf(doc))
        lines << state.Line();
    if (lines.isEmpty())
        lines << QStringLiteral("No service intervals are set: give them under Edit > Service "
                                "Intervals.");
    return lines;
}
