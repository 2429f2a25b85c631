/*
 * Moves a maintenance entry to and from an archive in the order date, description, mileage, which
 * storing and loading must share.
 */
#include "data/Maintenance.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CMaintenance, 0)

CMaintenance::CMaintenance(const CString& strDate, const CString& strDescription,
                           std::int32_t lMileage)
    : m_strDate(strDate), m_strDescription(strDescription), m_lMileage(lMileage) {}

void CMaintenance::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_strDate << m_strDescription << m_lMileage;
    else
        ar >> m_strDate >> m_strDescription >> m_lMileage;
}
