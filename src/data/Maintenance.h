#pragma once

#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <cstdint>

class CMaintenance : public CObject {
    DECLARE_SERIAL(CMaintenance)
public:
    CMaintenance() = default;
    CMaintenance(const CString& strDate, const CString& strDescription, std::int32_t lMileage);

    void Serialize(CArchive& ar) override;

    CString m_strDate;
    CString m_strDescription;
    std::int32_t m_lMileage = 0;
};
