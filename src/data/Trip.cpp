/*
 * Fills, compares and streams one trip record. A non-zero ending mileage is what makes a trip
 * complete, and the constructor and Set both derive the flag from it. Serialize handles storing
 * and loading in one fixed member order.
 */
#include "data/Trip.h"

#include "platform/core/Archive.h"

#include <utility>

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
    if (ar.IsStoring()) {
        // Loading reads in this same order, so a change here must be made below too.
        ar << m_bComplete << m_strDate << m_strMemo << m_lStartMileage << m_lEndMileage
           << m_lTotalMileage;
        return;
    }
    ar >> m_bComplete;
    // The rest lands only when all of it could be read.
    CString strDate;
    CString strMemo;
    std::int32_t lStart = 0;
    std::int32_t lEnd = 0;
    std::int32_t lTotal = 0;
    ar >> strDate >> strMemo >> lStart >> lEnd >> lTotal;
    m_strDate = std::move(strDate);
    m_strMemo = std::move(strMemo);
    m_lStartMileage = lStart;
    m_lEndMileage = lEnd;
    m_lTotalMileage = lTotal;
}
