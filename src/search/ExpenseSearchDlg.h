#pragma once

#include "data/Expense.h"
#include "platform/core/String.h"
#include "search/RecordSearchDlg.h"

#include <vector>

// Search and Edit Expenses: a search date of its own beside the expense's date. The amount is
// read first, so a refused amount stops the reading before the search date.
class CExpenseSearchDlg : public CRecordSearchDlg<CExpense> {
    Q_OBJECT
public:
    explicit CExpenseSearchDlg(QWidget* pParent = nullptr);

    float m_fAmount = 0.0f;
    CString m_strSearchDate;
    CString m_strDate;
    CString m_strNotes;
    CString m_strCategory;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    CString& SearchDate() override { return m_strSearchDate; }
    std::vector<int> EntryFields() const override;
    void CopyEntry(const CExpense& expense) override;
    void ClearEntry() override;
    std::unique_ptr<CExpense> BuildEntry() override;
};
