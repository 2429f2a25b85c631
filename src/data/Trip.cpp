#include "data/Trip.h"

#include "data/RecordFields.h"

IMPLEMENT_SERIAL(CTrip, 1)

CTrip::CTrip(const CString& strDate, std::int32_t lStart, std::int32_t lEnd, std::int32_t lTotal,
             const CString& strMemo)
    : m_bComplete(lEnd != 0 ? 1 : 0), m_strDate(strDate), m_strMemo(strMemo), m_lEndMileage(lEnd),
      m_lStartMileage(lStart), m_lTotalMileage(lTotal) {}

void CTrip::Set(const CString& strDate, std::int32_t lStart, std::int32_t lEnd, std::int32_t lTotal,
                const CString& strMemo) {
    m_strDate = strDate;
    m_lStartMileage = lStart;
    m_lEndMileage = lEnd;
    m_lTotalMileage = lEnd != 0 ? lTotal : 0;
    m_strMemo = strMemo;
    m_bComplete = lEnd != 0 ? 1 : 0;
}

std::int32_t CTrip::TotalOf(std::int32_t lStart, std::int32_t lEnd) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(lEnd) -
                                     static_cast<std::uint32_t>(lStart));
}

void CTrip::Clear() {
    Set(CString(), 0, 0, 0, CString());
}

void CTrip::Serialize(CArchive& ar) {
    SerializeFields(ar, *this);
}
