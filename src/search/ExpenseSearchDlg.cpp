#include "search/ExpenseSearchDlg.h"

#include "entry/ExpenseDlg.h"
#include "entry/FieldChecks.h"
#include "entry/RecordAllocation.h"
#include "platform/ui/DataExchange.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"

#include <QComboBox>

#include <algorithm>
#include <iterator>

CExpenseSearchDlg::CExpenseSearchDlg(QWidget* pParent)
    : CRecordSearchDlg<CExpense>(ExpenseSearchTemplate(), pParent) {}

std::vector<int> CExpenseSearchDlg::EntryFields() const {
    return {IDC_AMOUNT, IDC_EXPDATE, IDC_NOTES, IDC_CATEGORY};
}

void CExpenseSearchDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_AMOUNT, m_fAmount);
    DDX_Text(dx, IDC_SEARCHDATE, m_strSearchDate);
    DDX_Text(dx, IDC_EXPDATE, m_strDate);
    DDX_Text(dx, IDC_NOTES, m_strNotes);
    DDX_CBString(dx, IDC_CATEGORY, m_strCategory);
}

bool CExpenseSearchDlg::OnInitDialog() {
    CExpenseDlg::FillCategories(*this);
    return CRecordSearchDlg<CExpense>::OnInitDialog();
}

void CExpenseSearchDlg::CopyEntry(const CExpense& expense) {
    m_strSearchDate = expense.m_strDate;
    m_fAmount = expense.m_fAmount;
    m_strNotes = expense.m_strNotes;
    m_strDate = expense.m_strDate;
    // A category that is none of the list's shows no choice rather than the one shown before
    // or one that merely begins like it, so that an Update stores nothing the user did not pick.
    const auto known = std::find(std::begin(CExpense::categories), std::end(CExpense::categories),
                                 expense.m_strCategory.view());
    m_strCategory = known != std::end(CExpense::categories) ? expense.m_strCategory : CString();
    qobject_cast<QComboBox*>(GetDlgItem(IDC_CATEGORY))->setCurrentIndex(-1);
}

// The category is left to the list, which keeps the choice it had.
void CExpenseSearchDlg::ClearEntry() {
    m_fAmount = 0.0f;
    m_strSearchDate.Empty();
    m_strDate.Empty();
    m_strNotes.Empty();
    m_strCategory.Empty();
}

// What Expenses would store: a date text and a category.
std::unique_ptr<CExpense> CExpenseSearchDlg::BuildEntry() {
    if (!CheckStoredDateField(*this, m_strDate, IDC_EXPDATE))
        return nullptr;
    if (!CExpenseDlg::CheckCategory(m_strCategory)) {
        GotoDlgCtrl(GetDlgItem(IDC_CATEGORY));
        return nullptr;
    }
    return std::unique_ptr<CExpense>(
        NewRecord<CExpense>(m_strCategory, m_strDate, m_strNotes, m_fAmount));
}
