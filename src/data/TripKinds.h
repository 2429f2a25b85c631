// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Trip.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <array>
#include <cstdint>
#include <vector>

class CTresslinDoc;

// Every trip of the log, business and other kinds, in date order: trips of the same date keep
// the order of their lists, business first. Each list's own order is kept, so splitting the
// result by kind gives the lists back.
std::vector<const CTrip*> TripsOfEveryKind(const CTresslinDoc& doc);

// The miles of the listed trips of each kind (their totals), by TripKind.
std::array<std::int64_t, std::size(tripKinds)> MilesByKind(const CTresslinDoc& doc);

// The list that keeps trips of `kind`: the trip list for business, else the extension block's.
CObList& TripListOf(CTresslinDoc& doc, TripKind kind);
const CObList& TripListOf(const CTresslinDoc& doc, TripKind kind);
