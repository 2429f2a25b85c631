#pragma once

#include "data/DateText.h"

#include <QStringList>

class CTresslinDoc;

// Everything in a log's trips that does not add up, one line of text a finding: first each
// listed trip in list order (its start against the end of the trip above it, an ending below its
// start, a date that is no calendar date, one before the date of the trip above it, one after
// `today`), then the stored totals against the trips. Each trip is named by its date and memo,
// and each finding gives the miles. Empty when the log is in order.
QStringList CheckOdometer(const CTresslinDoc& doc, const CalendarDate& today);

// What the check shows when it finds nothing.
inline constexpr char noOdometerProblems[] = "No problems found.";
