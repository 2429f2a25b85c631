// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Expense.h"
#include "platform/core/String.h"
#include "search/RecordSearchDlg.h"

// Search and Edit Expenses: a search date of its own beside the expense's date.
class CExpenseSearchDlg : public CRecordSearchDlg<CExpense> {
    Q_OBJECT
public:
    explicit CExpenseSearchDlg(QWidget* pParent = nullptr);

    CString m_strSearchDate;

protected:
    bool OnInitDialog() override;

private:
    CString& SearchDate() override { return m_strSearchDate; }
    void EntryCopied() override;
    std::unique_ptr<CExpense> BuildEntry() override;
};
