// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TripKinds.h"

#include "data/DateText.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"

namespace {

std::vector<const CTrip*> TripsOf(const CObList& list) {
    std::vector<const CTrip*> trips;
    trips.reserve(static_cast<std::size_t>(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos;)
        trips.push_back(static_cast<const CTrip*>(list.GetNext(pos)));
    return trips;
}

} // namespace

std::vector<const CTrip*> TripsOfEveryKind(const CTresslinDoc& doc) {
    const std::vector<const CTrip*> business = TripsOf(RecordTraits<CTrip>::List(doc));
    const std::vector<const CTrip*> others = TripsOf(doc.m_otherTripList);
    std::vector<const CTrip*> all;
    all.reserve(business.size() + others.size());
    auto b = business.begin();
    auto o = others.begin();
    while (b != business.end() || o != others.end()) {
        const bool bOtherFirst =
            b == business.end() ||
            (o != others.end() && DateComesAfter((*b)->m_strDate, (*o)->m_strDate));
        all.push_back(bOtherFirst ? *o++ : *b++);
    }
    return all;
}

std::array<std::int64_t, std::size(tripKinds)> MilesByKind(const CTresslinDoc& doc) {
    std::array<std::int64_t, std::size(tripKinds)> miles{};
    for (const CTrip* trip : TripsOfEveryKind(doc))
        miles[static_cast<std::size_t>(trip->m_kind)] += trip->m_lTotalMileage;
    return miles;
}

CObList& TripListOf(CTresslinDoc& doc, TripKind kind) {
    return kind == TripKind::business ? RecordTraits<CTrip>::List(doc) : doc.m_otherTripList;
}

const CObList& TripListOf(const CTresslinDoc& doc, TripKind kind) {
    return kind == TripKind::business ? RecordTraits<CTrip>::List(doc) : doc.m_otherTripList;
}
