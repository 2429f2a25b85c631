// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/LogEntryDlg.h"

#include "data/Trip.h"
#include "entry/FieldChecks.h"
#include "entry/TripKindList.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberText.h"
#include "resources/EntryDialogs.h"

#include <QLineEdit>

CLogEntryDlg::CLogEntryDlg(QWidget* pParent)
    : CDialog(LogEntryTemplate(), pParent), m_strDate(TodayText()) {
    OnKillFocus(IDC_DATE, [this] { CheckStoredDateField(*this, m_strDate, IDC_DATE); });
    OnKillFocus(IDC_ENDING, [this] {
        CheckMileageFields(*this, m_lStarting, m_lEnding, m_lTotal, IDC_ENDING);
    });
    OnCommand(IDC_ENTRY_OK, [this] { OnAccept(); });
}

void CLogEntryDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_DATE, m_strDate);
    DDX_Text(dx, IDC_MEMO, m_strMemo);
    DDX_Text(dx, IDC_ENDING, m_lEnding);
    DDX_Text(dx, IDC_STARTING, m_lStarting);
    DDX_Text(dx, IDC_TOTAL, m_lTotal);
    DDX_TripKind(dx, IDC_KIND, m_kind);
    DDX_Text(dx, IDC_DESTINATION, m_strDestination);
}

bool CLogEntryDlg::OnInitDialog() {
    FillTripKinds(*this, IDC_KIND);
    for (int nID : {IDC_STARTING, IDC_ENDING})
        connect(&GetDlgControl<QLineEdit>(nID), &QLineEdit::textChanged, this,
                [this] { ShowTotal(); });
    return CDialog::OnInitDialog();
}

// The total follows both mileages as they are typed, so the one stored is the one shown.
void CLogEntryDlg::ShowTotal() {
    std::int32_t lStarting = 0;
    std::int32_t lEnding = 0;
    if (!ReadWholeNumber(GetDlgItemText(IDC_STARTING), lStarting) ||
        !ReadWholeNumber(GetDlgItemText(IDC_ENDING), lEnding))
        return;
    m_lTotal = TotalShown(lStarting, lEnding);
    SetDlgItemText(IDC_TOTAL, FormatWholeNumber(m_lTotal));
}

// No total before the ending, nor one below it: a negative total is no trip.
std::int32_t CLogEntryDlg::TotalShown(std::int32_t lStarting, std::int32_t lEnding) {
    return lEnding == 0 || lEnding < lStarting ? 0 : CTrip::TotalOf(lStarting, lEnding);
}

// A starting mileage changed after the ending was checked is checked against it here.
void CLogEntryDlg::OnAccept() {
    if (!UpdateData(true))
        return;
    if (m_lEnding != 0 && m_lEnding < m_lStarting) {
        AfxMessageBox(LoadResourceString(IDP_MILEAGE_ORDER));
        GotoDlgCtrl(GetDlgItem(IDC_ENDING));
        return;
    }
    m_lTotal = TotalShown(m_lStarting, m_lEnding);
    EndDialog(IDOK);
}

// Enter moves on; only the OK button ends the dialog.
void CLogEntryDlg::OnOK() {
    NextDlgCtrl();
}

void CLogEntryDlg::OnCancel() {
    m_bAccepted = false;
    CDialog::OnCancel();
}
