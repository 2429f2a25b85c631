// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/History.h"

#include <QHash>
#include <QString>

#include <vector>

class CTrip;

// The earlier values of each corrected trip, from the history's update records: what the
// Trip Log's printout can carry under each trip.
class CTripCorrections {
public:
    explicit CTripCorrections(const LogHistory& history);

    // The trip's values before each update that led to it, the latest first; empty when it was
    // never corrected.
    const std::vector<HistoryEntry::Fields>& EarlierOf(const CTrip& trip) const;
    bool IsEmpty() const { return m_earlier.isEmpty(); }

private:
    QHash<QString, std::vector<HistoryEntry::Fields>> m_earlier;
};

// A trip with the values a history names; a field it does not name keeps its default.
CTrip TripOfHistoryFields(const HistoryEntry::Fields& fields);
