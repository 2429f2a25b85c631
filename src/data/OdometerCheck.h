// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DateText.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CTresslinDoc;

// One thing in a log's trips that does not add up, in words.
struct OdometerFinding {
    QString text;
    // The calendar date of the trip it names; none for the log's totals and for an entry whose
    // date is no calendar date.
    std::optional<CalendarDate> tripDate;
    // It names an entry whose date no year holds, which every year's figures leave out.
    bool bNoCalendarDay = false;
};

// What the odometer check found. The trips of every kind make one chain of odometer readings; the
// miles from one trip's end to the next one's start, in date order, are driving no trip covers,
// counted as personal, and no finding.
struct OdometerCheck {
    std::vector<OdometerFinding> findings;
    long long lPersonalMiles = 0;
    int nGaps = 0; // how many gaps between trips hold the personal miles

    // What the check shows: its findings one a line, or "No problems found.", then the personal
    // miles between trips.
    QStringList Lines() const;
};

// Checks each listed trip (its total, an ending of 0 or below its start, a date that is no
// calendar date or after `today`), then the trips in date order, each start against the end of
// the trip before it (an odometer running backwards beyond a small overlap), then the stored
// totals against the trips. A trip is named by its date and memo, and each finding gives the
// miles. A trip with a bad date or no ending is named once and kept out of the chain. Expenses
// and maintenance entries whose dates are no calendar dates are named too.
OdometerCheck CheckOdometer(const CTresslinDoc& doc, const CalendarDate& today);

// What the check shows when it finds nothing.
inline constexpr char noOdometerProblems[] = "No problems found.";
