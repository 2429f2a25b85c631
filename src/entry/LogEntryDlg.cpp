/*
 * Connects the trip dialog's fields to its members and checks them as the user leaves them: the
 * date for its form, the ending mileage against the starting one, which also works out the total.
 */
#include "entry/LogEntryDlg.h"

#include "entry/FieldChecks.h"
#include "platform/core/Clock.h"
#include "platform/ui/DataExchange.h"
#include "resources/EntryDialogs.h"

CLogEntryDlg::CLogEntryDlg(QWidget* pParent)
    : CDialog(LogEntryTemplate(), pParent), m_strDate(TodayText()) {
    OnKillFocus(IDC_DATE, [this] { CheckDateField(*this, m_strDate, IDC_DATE); });
    OnKillFocus(IDC_ENDING, [this] {
        CheckMileageFields(*this, m_lStarting, m_lEnding, m_lTotal, IDC_ENDING);
    });
    // Calls the base class directly, since this class's own OnOK only moves the focus.
    OnCommand(IDC_ENTRY_OK, [this] { CDialog::OnOK(); });
}

void CLogEntryDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_DATE, m_strDate);
    DDX_Text(dx, IDC_MEMO, m_strMemo);
    DDX_Text(dx, IDC_ENDING, m_lEnding);
    DDX_Text(dx, IDC_STARTING, m_lStarting);
    DDX_Text(dx, IDC_TOTAL, m_lTotal);
}

// Enter moves on; only the OK button ends the dialog.
void CLogEntryDlg::OnOK() {
    NextDlgCtrl();
}

void CLogEntryDlg::OnCancel() {
    m_bAccepted = false;
    CDialog::OnCancel();
}
