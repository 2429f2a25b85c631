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

// How far the log is past each interval of the settings, today.
std::vector<CServiceState> ServiceStatesOf(const CTresslinDoc& doc, const CProfile& settings);
