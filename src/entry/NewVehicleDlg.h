// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DistanceUnit.h"
#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

#include <cstdint>

// New Vehicle Information: the vehicle, its beginning mileage and the unit its mileages count,
// asked when a log starts. Edit > Vehicle Information shows the same fields of a log that has
// them under its own caption; there the beginning mileage is shown, not changed, as the log's
// first trip sets it.
class CNewVehicleDlg : public CDialog {
    Q_OBJECT
public:
    explicit CNewVehicleDlg(QWidget* pParent = nullptr);
    // Edit > Vehicle Information.
    struct Editing {};
    CNewVehicleDlg(Editing, QWidget* pParent);

    std::uint16_t m_bCanceled = 0;
    std::int32_t m_lBeginMileage = 0;
    CString m_strMake;
    CString m_strModel;
    CString m_strYear;
    DistanceUnit m_unit = DistanceUnit::miles;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnClickedOK();
    bool m_bEditing = false;
};
