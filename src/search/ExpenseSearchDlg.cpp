// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ExpenseSearchDlg.h"

#include "entry/ExpenseDlg.h"
#include "entry/FieldChecks.h"
#include "entry/RecordAllocation.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"

#include <QComboBox>

#include <algorithm>
#include <iterator>

CExpenseSearchDlg::CExpenseSearchDlg(QWidget* pParent)
    : CRecordSearchDlg<CExpense>(ExpenseSearchTemplate(), pParent) {}

bool CExpenseSearchDlg::OnInitDialog() {
    CExpenseDlg::FillCategories(*this);
    return CRecordSearchDlg<CExpense>::OnInitDialog();
}

// A category that is none of the list's shows no choice rather than the one shown before or one
// that merely begins like it, so that an Update stores nothing the user did not pick.
void CExpenseSearchDlg::EntryCopied() {
    const auto known = std::find(std::begin(CExpense::choices), std::end(CExpense::choices),
                                 m_entry.m_strCategory.view());
    if (known == std::end(CExpense::choices))
        m_entry.m_strCategory.Empty();
    qobject_cast<QComboBox*>(GetDlgItem(IDC_CATEGORY))->setCurrentIndex(-1);
}

// What Expenses would store: a date text and a category.
std::unique_ptr<CExpense> CExpenseSearchDlg::BuildEntry() {
    if (!CheckStoredDateField(*this, m_entry.m_strDate, IDC_EXPDATE))
        return nullptr;
    if (!CExpenseDlg::CheckCategory(m_entry.m_strCategory)) {
        GotoDlgCtrl(GetDlgItem(IDC_CATEGORY));
        return nullptr;
    }
    return std::unique_ptr<CExpense>(NewRecord<CExpense>(m_entry));
}
