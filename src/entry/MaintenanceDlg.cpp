// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/MaintenanceDlg.h"

#include "entry/FieldChecks.h"
#include "platform/core/Clock.h"
#include "platform/ui/DataExchange.h"
#include "resources/EntryDialogs.h"

CMaintenanceDlg::CMaintenanceDlg(QWidget* pParent)
    : CDialog(MaintenanceTemplate(), pParent), m_strDate(TodayText()) {
    OnKillFocus(IDC_MAINTDATE, [this] { CheckStoredDateField(*this, m_strDate, IDC_MAINTDATE); });
    OnCommand(IDC_ENTRY_OK, [this] { CDialog::OnOK(); });
}

void CMaintenanceDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_MAINTDATE, m_strDate);
    DDX_Text(dx, IDC_DESCRIPTION, m_strDescription);
    DDX_Text(dx, IDC_MILEAGE, m_lMileage);
}

// Enter moves on; only OK and Cancel end the dialog.
void CMaintenanceDlg::OnOK() {
    NextDlgCtrl();
}
