// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/NewVehicleDlg.h"

#include "platform/ui/DataExchange.h"
#include "resources/EntryDialogs.h"

CNewVehicleDlg::CNewVehicleDlg(QWidget* pParent) : CDialog(NewVehicleTemplate(), pParent) {
    OnCommand(IDC_NEWVEHICLE_OK, [this] { OnClickedOK(); });
}

void CNewVehicleDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_BEGINMILEAGE, m_lBeginMileage);
    DDX_Text(dx, IDC_MAKE, m_strMake);
    DDX_Text(dx, IDC_MODEL, m_strModel);
    DDX_Text(dx, IDC_YEAR, m_strYear);
}

void CNewVehicleDlg::OnClickedOK() {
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
