// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ExpenseDlg.h"

#include "entry/FieldChecks.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/ComboBoxItems.h"
#include "platform/ui/DataExchange.h"
#include "resources/EntryDialogs.h"

#include <QComboBox>

CExpenseDlg::CExpenseDlg(QWidget* pParent)
    : CDialog(ExpensesTemplate(), pParent), m_strDate(TodayText()) {
    OnKillFocus(IDC_EXPDATE, [this] { CheckStoredDateField(*this, m_strDate, IDC_EXPDATE); });
    OnCommand(IDC_ADD, [this] { OnAddOrDone(IDC_ADD); });
    OnCommand(IDC_DONE, [this] { OnAddOrDone(IDC_DONE); });
}

void CExpenseDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_AMOUNT, m_fAmount);
    DDX_CBString(dx, IDC_CATEGORY, m_strCategory);
    DDX_Text(dx, IDC_EXPDATE, m_strDate);
    DDX_Text(dx, IDC_NOTES, m_strNotes);
}

void CExpenseDlg::FillCategories(CDialog& dlg) {
    auto* pList = qobject_cast<QComboBox*>(dlg.GetDlgItem(IDC_CATEGORY));
    for (const char* category : CExpense::choices)
        AddComboString(*pList, DecodeWindows1252(CString(category)));
}

bool CExpenseDlg::CheckCategory(const CString& strCategory) {
    if (!strCategory.IsEmpty())
        return true;
    AfxMessageBox(LoadResourceString(IDP_EXPENSE_CATEGORY));
    return false;
}

bool CExpenseDlg::OnInitDialog() {
    FillCategories(*this);
    return CDialog::OnInitDialog();
}

// Enter moves on; only Add, Done and Cancel end the dialog.
void CExpenseDlg::OnOK() {
    NextDlgCtrl();
}

// Closes with the button's own result once every field has been read and the expense can be
// stored. A refused field keeps the dialog open with its text selected, as OK does in the other
// dialogs; so does a date that went unchecked because the amount before it was refused when the
// date field was left, and a missing category, which takes the focus so that nothing typed is
// lost.
void CExpenseDlg::OnAddOrDone(int nResult) {
    if (!UpdateData(true) || !CheckStoredDateField(*this, m_strDate, IDC_EXPDATE))
        return;
    if (!CheckCategory(m_strCategory)) {
        GotoDlgCtrl(GetDlgItem(IDC_CATEGORY));
        return;
    }
    EndDialog(nResult);
}
