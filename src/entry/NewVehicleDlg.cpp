// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/NewVehicleDlg.h"

#include "platform/ui/DataExchange.h"
#include "resources/EntryDialogs.h"

#include <QComboBox>
#include <QLineEdit>

#include <iterator>

namespace {

// Shows `unit` in the drop-down, or reads the one chosen.
void DDX_DistanceUnit(CDataExchange& dx, int nID, DistanceUnit& unit) {
    auto& box = dx.m_dlg.GetDlgControl<QComboBox>(nID);
    if (!dx.m_bSaveAndValidate) {
        box.setCurrentIndex(static_cast<int>(unit));
        return;
    }
    const int nIndex = box.currentIndex();
    unit = nIndex >= 0 && nIndex < static_cast<int>(std::size(distanceUnits))
               ? distanceUnits[static_cast<std::size_t>(nIndex)]
               : DistanceUnit::miles;
}

} // namespace

CNewVehicleDlg::CNewVehicleDlg(QWidget* pParent) : CDialog(NewVehicleTemplate(), pParent) {
    OnCommand(IDC_NEWVEHICLE_OK, [this] { OnClickedOK(); });
}

CNewVehicleDlg::CNewVehicleDlg(Editing, QWidget* pParent)
    : CDialog(VehicleInformationTemplate(), pParent), m_bEditing(true) {
    OnCommand(IDC_NEWVEHICLE_OK, [this] { OnClickedOK(); });
}

void CNewVehicleDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_BEGINMILEAGE, m_lBeginMileage);
    DDX_Text(dx, IDC_MAKE, m_strMake);
    DDX_Text(dx, IDC_MODEL, m_strModel);
    DDX_Text(dx, IDC_YEAR, m_strYear);
    DDX_DistanceUnit(dx, IDC_DISTANCEUNIT, m_unit);
}

bool CNewVehicleDlg::OnInitDialog() {
    auto& box = GetDlgControl<QComboBox>(IDC_DISTANCEUNIT);
    for (const DistanceUnit unit : distanceUnits)
        box.addItem(QString::fromLatin1(WordsOf(unit).capitalized));
    GetDlgControl<QLineEdit>(IDC_BEGINMILEAGE).setEnabled(!m_bEditing);
    return CDialog::OnInitDialog();
}

void CNewVehicleDlg::OnClickedOK() {
    // Set before the base class reads the fields and closes, so a cancel flag left from an earlier
    // run does not survive.
    m_bCanceled = 0;
    CDialog::OnOK();
}

// Enter moves on; only the OK button ends the dialog.
void CNewVehicleDlg::OnOK() {
    NextDlgCtrl();
}

void CNewVehicleDlg::OnCancel() {
    m_bCanceled = 1;
    CDialog::OnCancel();
}
