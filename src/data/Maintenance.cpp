// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Maintenance.h"

#include "data/RecordFields.h"

IMPLEMENT_SERIAL(CMaintenance, 0)

CMaintenance::CMaintenance(const CString& strDate, const CString& strDescription,
                           std::int32_t lMileage)
    : m_strDate(strDate), m_strDescription(strDescription), m_lMileage(lMileage) {}

void CMaintenance::Serialize(CArchive& ar) {
    SerializeFields(ar, *this);
}
