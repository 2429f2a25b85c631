// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <QDateTime>

#include <cstdint>

class CDC;

class CMaintenance : public CObject {
    DECLARE_SERIAL(CMaintenance)
public:
    CMaintenance() = default;
    CMaintenance(const CString& strDate, const CString& strDescription, std::int32_t lMileage);

    void Serialize(CArchive& ar) override;
    // Its row of a list at y: the screen columns in MM_TEXT, the print columns in any other mode.
    void Draw(CDC& dc, int y) const;

    CString m_strDate;
    CString m_strDescription;
    std::int32_t m_lMileage = 0;
    // When TRESSLIN took the entry in, kept in the extension block; invalid when not known.
    QDateTime m_entered;
};
