// SPDX-License-Identifier: GPL-3.0-or-later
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

    // Puts the nine categories into a dialog's category list (133), in their fixed order.
    static void FillCategories(CDialog& dlg);
    // An expense is stored only with a category: without one, the message, and false.
    static bool CheckCategory(const CString& strCategory);

    float m_fAmount = 0.0f;
    CString m_strCategory;
    CString m_strDate;
    CString m_strNotes;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnAddOrDone(int nResult);
};
