// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ServiceDue.h"

#include <QStringList>

#include <vector>

class CProfile;
class CTresslinDoc;

// The service intervals of the settings, and keeping a changed list there (false when the
// settings file could not be written).
std::vector<CServiceInterval> SettingsServiceIntervals(const CProfile& settings);
bool KeepServiceIntervals(CProfile& settings, const std::vector<CServiceInterval>& intervals);

// The lines of "Service Due" for a log.
QStringList ServiceDueLines(const CTresslinDoc& doc, const CProfile& settings);

// Tells the desktop of the log's due services (ShowDesktopNotice), at most once a day for each
// log: the day of its last notice is kept in the settings under the log's path. The first due
// service is the notice's summary ("Oil change is due: 5,240 miles since 01/05/26"), the log and
// any others its body. True when it told.
bool NoticeDueServices(const CTresslinDoc& doc, CProfile& settings);

// How far the log is past each interval of the settings, today.
std::vector<CServiceState> ServiceStatesOf(const CTresslinDoc& doc, const CProfile& settings);
