// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DateText.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CProfile;
class CTresslinDoc;

// A service the user wants reminding of: its name as maintenance descriptions hold it, one or
// more words or phrases separated by "|" ("Oil change|Oil & filter"), and how often it is due,
// in miles, in months or both (0: not by that measure).
struct CServiceInterval {
    QString strName;
    std::int32_t lMiles = 0;
    int nMonths = 0;

    // Whether a maintenance description names this service: it holds one of the phrases as
    // whole words, letter case aside, each word also with or without a plural s ("Tires" is in
    // "Tire rotation"; "Oil" is not in "Ignition coil").
    bool Matches(const QString& description) const;
};

// An interval from its name and its two numbers as typed, either number empty, with or without
// thousands separators ("3,000"); none when a number does not read or both are empty.
std::optional<CServiceInterval> MakeServiceInterval(const QString& name, const QString& miles,
                                                    const QString& months);
// "NAME=MILES,MONTHS", either number may be empty: "Oil change=5000,6", "Inspection=,12".
std::optional<CServiceInterval> ReadServiceInterval(const QString& text);
QString ServiceIntervalText(const CServiceInterval& interval);
// How often, in words: "every 5,000 miles or 6 months".
QString ServiceIntervalWords(const CServiceInterval& interval);

// The intervals kept in the settings, in their order, and writing them back.
std::vector<CServiceInterval> ReadServiceIntervals(const CProfile& profile);
void WriteServiceIntervals(CProfile& profile, const std::vector<CServiceInterval>& intervals);

// How far a log is past one interval's latest service.
struct CServiceState {
    enum Status { noRecord, ok, soon, due };

    CServiceInterval interval;
    Status status = noRecord;
    // The latest service, by the date order: the entry taken.
    CString strLatestDate;
    CString strLatestDescription;
    std::int32_t lLatestMileage = 0;
    std::int64_t lMilesSince = 0;  // the log's last mileage minus its odometer
    std::int64_t nMonthsSince = 0; // whole months from its date to today
    bool bMonthsKnown = false;     // false when its date is no calendar day

    // One line: "Oil change: due, 5,240 miles and 7 months since last 01/05/26, Oil & filter at
    // 12,000 (every 5,000 miles or 6 months)", "Tire rotation: no record yet".
    QString Line() const;
    // What the status bar says of a due service: "Oil change is due: 5,240 miles since
    // 01/05/26".
    QString DueMessage() const;
};

// Each interval's state, in the intervals' order. A service is due when either measure has
// reached its interval, soon when within the last tenth of it. An entry dated after today or
// with an odometer of 0 is no last service.
std::vector<CServiceState> ServiceStates(const CTresslinDoc& doc,
                                         const std::vector<CServiceInterval>& intervals,
                                         const CalendarDate& today);

// What the status bar says of the due services: the first, and how many more; empty when none
// is due.
QString DueStatusText(const std::vector<CServiceState>& states);
