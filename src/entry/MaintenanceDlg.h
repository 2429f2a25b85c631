// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

#include <cstdint>

// Maintenance: one entry's date, odometer mileage and description.
class CMaintenanceDlg : public CDialog {
    Q_OBJECT
public:
    explicit CMaintenanceDlg(QWidget* pParent = nullptr);

    CString m_strDate;
    CString m_strDescription;
    std::int32_t m_lMileage = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
};
