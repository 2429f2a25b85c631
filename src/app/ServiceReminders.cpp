// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ServiceReminders.h"

#include "data/TresslinDoc.h"
#include "platform/core/Profile.h"
#include "platform/ui/DesktopNotice.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString noticesSection = u"Service Notices"_s;

} // namespace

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

bool NoticeDueServices(const CTresslinDoc& doc, CProfile& settings) {
    QStringList dues;
    for (const CServiceState& state : ServiceStatesOf(doc, settings))
        if (state.status == CServiceState::due)
            dues << state.DueMessage();
    if (dues.isEmpty())
        return false;
    const CalendarDate today = CalendarToday();
    const QString day = QString::asprintf("%04d-%02d-%02d", today.nYear, today.nMonth, today.nDay);
    const QString log = doc.GetPathName().isEmpty() ? doc.GetTitle() : doc.GetPathName();
    const QString key = QString::fromLatin1(log.toUtf8().toPercentEncoding());
    if (settings.GetProfileString(noticesSection, key) == day)
        return false;
    settings.WriteProfileString(noticesSection, key, day);
    settings.Flush();
    const QString summary = dues.takeFirst();
    dues.prepend(QFileInfo(log).fileName());
    ShowDesktopNotice(summary, dues.join(u'\n'));
    return true;
}
