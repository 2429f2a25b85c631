// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ClosePeriodDlg.h"

#include "data/DateText.h"
#include "entry/FieldChecks.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/DataExchange.h"
#include "resources/PeriodDialogs.h"

#include <QLabel>
#include <QLineEdit>

CClosePeriodDlg::CClosePeriodDlg(const CString& closedThrough, QWidget* pParent)
    : CDialog(ClosePeriodTemplate(), pParent), m_closedThrough(closedThrough) {
    // The year before this one is the period usually closed.
    m_strThrough = closedThrough.IsEmpty()
                       ? DateTextOf(CalendarDate{CalendarToday().nYear - 1, 12, 31})
                       : closedThrough;
    OnCommand(IDC_REOPEN, [this] { OnReopen(); });
}

void CClosePeriodDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_CLOSETHROUGH, m_strThrough);
}

bool CClosePeriodDlg::OnInitDialog() {
    const bool bClosed = !m_closedThrough.IsEmpty();
    GetDlgControl<QLabel>(IDC_CLOSEDSTATE)
        .setText(
            bClosed ? LoadResourceString(IDP_ENTRIES_CLOSED).arg(DecodeWindows1252(m_closedThrough))
                    : LoadResourceString(IDS_NO_PERIOD_CLOSED));
    // Only a closed period can be reopened.
    for (const int nID : {IDC_REOPENREASON, IDC_REOPEN})
        GetDlgControl(nID).setEnabled(bClosed);
    return CDialog::OnInitDialog();
}

void CClosePeriodDlg::OnOK() {
    if (!CheckStoredDateField(*this, m_strThrough, IDC_CLOSETHROUGH))
        return;
    if (!m_closedThrough.IsEmpty() && CompareDates(m_strThrough, m_closedThrough) <= 0) {
        if (m_strThrough == m_closedThrough) {
            EndDialog(IDCANCEL);
            return;
        }
        AfxMessageBox(LoadResourceString(IDP_CLOSE_EARLIER)
                          .arg(LoadResourceString(IDP_ENTRIES_CLOSED)
                                   .arg(DecodeWindows1252(m_closedThrough))));
        GotoDlgCtrl(GetDlgItem(IDC_CLOSETHROUGH));
        return;
    }
    m_bReopen = false;
    EndDialog(IDOK);
}

void CClosePeriodDlg::OnReopen() {
    m_reason = GetDlgControl<QLineEdit>(IDC_REOPENREASON).text().trimmed();
    if (m_reason.isEmpty()) {
        AfxMessageBox(LoadResourceString(IDP_REOPEN_REASON));
        GotoDlgCtrl(GetDlgItem(IDC_REOPENREASON));
        return;
    }
    m_bReopen = true;
    EndDialog(IDOK);
}
