// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/TresslinDoc.h"
#include "platform/core/String.h"
#include "platform/ui/FormView.h"

#include <cstdint>

// The log sheet: one log's vehicle, totals and last trip, shown as copies refreshed from the
// document, with the entry commands and Delete Last Entry.
class CTresslinView : public CFormView {
    Q_OBJECT
public:
    CTresslinView();

    CTresslinDoc* GetDocument() const;

    bool OnCreate() override;
    void OnInitialUpdate() override;
    // Refreshes from the document, then marks it modified.
    void OnUpdate(CView* pSender, long lHint, CObject* pHint) override;
    // The printout is the mileage summary, from the log's values as they are then.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    // Log Entry, Maintenance and Expenses: the entry command of a kind of record.
    template <class Record> void OnEnter();
    void OnDeleteLastEntry();

    // The display copies, in the order they are written into the form.
    std::int32_t m_lBeginMileage = 0;
    std::int32_t m_lBusinessMileage = 0;
    CString m_strLastDate;
    std::int32_t m_lLastEndMileage = 0;
    CString m_strLastMemo;
    std::int32_t m_lLastMileage = 0;
    std::int32_t m_lLastStartMileage = 0;
    std::int32_t m_lLastTotalMileage = 0;
    CString m_strMake;
    std::int32_t m_lMilesToDate = 0;
    CString m_strModel;
    CString m_strYear;
    CString m_strBusinessPct{"00.00"};
    CString m_strExpenseTotal{CTresslinDoc::noExpenseTotal};

private:
    void Refresh();
    void WriteControls();
};
