// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Trip.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <array>
#include <cstdint>
#include <vector>

class CTresslinDoc;

// A walk through every trip of the log in the order of TripsOfEveryKind, one trip at a time,
// from the head or from where an earlier walk stopped.
class CTripWalk {
public:
    explicit CTripWalk(const CTresslinDoc& doc);
    // Goes on at `business` in the trip list and `other` in the other kinds' list (null: that
    // list is done).
    CTripWalk(const CTresslinDoc& doc, POSITION business, POSITION other);

    // The next trip, or null after the last.
    const CTrip* Next();
    bool AtEnd() const { return !m_business && !m_other; }
    POSITION BusinessPosition() const { return m_business; }
    POSITION OtherPosition() const { return m_other; }

private:
    const CObList& m_businessList;
    const CObList& m_otherList;
    POSITION m_business;
    POSITION m_other;
};

// Every trip of the log, business and other kinds, in date order: of the trips of a date, the
// one that starts at the lower reading comes first, and without two readings the business trip.
// Each list's own order is kept, so splitting the result by kind gives the lists back.
std::vector<const CTrip*> TripsOfEveryKind(const CTresslinDoc& doc);

// The miles of the listed trips of each kind (their totals), by TripKind.
std::array<std::int64_t, std::size(tripKinds)> MilesByKind(const CTresslinDoc& doc);

// The list that keeps trips of `kind`: the trip list for business, else the extension block's.
CObList& TripListOf(CTresslinDoc& doc, TripKind kind);
const CObList& TripListOf(const CTresslinDoc& doc, TripKind kind);
