// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

#include <cstdint>

// New Vehicle Information: the vehicle and its beginning mileage, asked when a log starts.
class CNewVehicleDlg : public CDialog {
    Q_OBJECT
public:
    explicit CNewVehicleDlg(QWidget* pParent = nullptr);

    std::uint16_t m_bCanceled = 0;
    std::int32_t m_lBeginMileage = 0;
    CString m_strMake;
    CString m_strModel;
    CString m_strYear;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnClickedOK();
};
