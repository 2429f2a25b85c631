#pragma once

#include "data/Expense.h"
#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

// Expenses: one expense's amount, category, date and notes. Add and Done end the dialog with
// their own results once its fields have been read.
class CExpenseDlg : public CDialog {
    Q_OBJECT
public:
    explicit CExpenseDlg(QWidget* pParent = nullptr);

    // The nine categories in the order they are put into the list.
    static constexpr const auto& categories = CExpense::categories;

    float m_fAmount = 0.0f;
    CString m_strCategory;
    CString m_strDate;
    CString m_strNotes;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnClose(int nResult);
};
