// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Trip.h"

#include "data/RecordFields.h"

#include <QString>

#include <iterator>

IMPLEMENT_SERIAL(CTrip, 1)

CTrip::CTrip(const CString& strDate, std::int32_t lStart, std::int32_t lEnd, std::int32_t lTotal,
             const CString& strMemo)
    : m_strDate(strDate), m_strMemo(strMemo), m_lEndMileage(lEnd), m_lStartMileage(lStart),
      m_lTotalMileage(lTotal), m_bComplete(lEnd != 0 ? 1 : 0) {}

void CTrip::Set(const CString& strDate, std::int32_t lStart, std::int32_t lEnd, std::int32_t lTotal,
                const CString& strMemo) {
    m_strDate = strDate;
    m_lStartMileage = lStart;
    m_lEndMileage = lEnd;
    // With an ending of 0 the trip is open and its total is forced to 0, whatever was passed in.
    m_lTotalMileage = lEnd != 0 ? lTotal : 0;
    m_strMemo = strMemo;
    m_bComplete = lEnd != 0 ? 1 : 0;
}

std::int32_t CTrip::TotalOf(std::int32_t lStart, std::int32_t lEnd) {
    // Subtracting as unsigned wraps where signed overflow would be undefined; 12000 to 12045 gives
    // 45.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(lEnd) -
                                     static_cast<std::uint32_t>(lStart));
}

void CTrip::Clear() {
    Set(CString(), 0, 0, 0, CString());
}

void CTrip::Serialize(CArchive& ar) {
    SerializeFields(ar, *this);
}

namespace {

struct KindNames {
    const char* text;
    const char* key;
};

constexpr KindNames kindNames[] = {{"Business", "business"}, {"Personal", "personal"},
                                   {"Commute", "commute"},   {"Medical", "medical"},
                                   {"Charity", "charity"},   {"Moving", "moving"}};
static_assert(std::size(kindNames) == std::size(tripKinds));

} // namespace

const char* TripKindText(TripKind kind) {
    return kindNames[static_cast<std::size_t>(kind)].text;
}

const char* TripKindKey(TripKind kind) {
    return kindNames[static_cast<std::size_t>(kind)].key;
}

std::optional<TripKind> TripKindFromKey(QStringView key) {
    for (const TripKind kind : tripKinds) {
        if (key.compare(QLatin1StringView(TripKindKey(kind)), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}
