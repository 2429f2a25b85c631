// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TripKinds.h"

#include "data/DateText.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"

#include <compare>

CTripWalk::CTripWalk(const CTresslinDoc& doc)
    : CTripWalk(doc, RecordTraits<CTrip>::List(doc).GetHeadPosition(),
                doc.m_otherTripList.GetHeadPosition()) {}

CTripWalk::CTripWalk(const CTresslinDoc& doc, POSITION business, POSITION other)
    : m_businessList(RecordTraits<CTrip>::List(doc)), m_otherList(doc.m_otherTripList),
      m_business(business), m_other(other) {}

const CTrip* CTripWalk::Next() {
    if (AtEnd())
        return nullptr;
    if (!m_business || !m_other)
        return static_cast<const CTrip*>(m_business ? m_businessList.GetNext(m_business)
                                                    : m_otherList.GetNext(m_other));
    const auto* pBusiness = static_cast<const CTrip*>(m_businessList.GetAt(m_business));
    const auto* pOther = static_cast<const CTrip*>(m_otherList.GetAt(m_other));
    // Of two trips of a date the one the odometer reached first comes first, so a day of mixed
    // driving reads as it was driven; without both readings the business trip does.
    const std::strong_ordering date = CompareDates(pBusiness->m_strDate, pOther->m_strDate);
    const bool bOtherFirst = date > 0 || (date == 0 && pOther->m_lStartMileage != 0 &&
                                          pOther->m_lStartMileage < pBusiness->m_lStartMileage);
    return static_cast<const CTrip*>(bOtherFirst ? m_otherList.GetNext(m_other)
                                                 : m_businessList.GetNext(m_business));
}

std::vector<const CTrip*> TripsOfEveryKind(const CTresslinDoc& doc) {
    std::vector<const CTrip*> all;
    all.reserve(static_cast<std::size_t>(RecordTraits<CTrip>::List(doc).GetCount()) +
                static_cast<std::size_t>(doc.m_otherTripList.GetCount()));
    for (CTripWalk walk(doc); !walk.AtEnd();)
        all.push_back(walk.Next());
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
