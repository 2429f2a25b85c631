#pragma once

#include "data/DateText.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CProfile;
class CTresslinDoc;

// A service the user wants reminding of: its name as maintenance descriptions hold it, and how
// often it is due, in miles, in months or both (0: not by that measure).
struct CServiceInterval {
    QString strName;
    std::int32_t lMiles = 0;
    int nMonths = 0;
};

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
    CString strLatestDate;        // the latest service's, by the date order
    std::int32_t lMilesSince = 0; // the log's last mileage minus its odometer
    int nMonthsSince = 0;         // whole months from its date to today
    bool bMonthsKnown = false;    // false when its date is no calendar day

    // One line: "Oil change: due, 5,240 miles and 7 months since 01/05/26 (every 5,000 miles
    // or 6 months)", "Tire rotation: no record yet".
    QString Line() const;
    // What the status bar says of a due service: "Oil change is due: 5,240 miles since
    // 01/05/26".
    QString DueMessage() const;
};

// Each interval's state, in the intervals' order. A service is due when either measure has
// reached its interval, soon when within the last tenth of it.
std::vector<CServiceState> ServiceStates(const CTresslinDoc& doc,
                                         const std::vector<CServiceInterval>& intervals,
                                         const CalendarDate& today);
