// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/HistoryPage.h"
#include "platform/ui/AccessibleTable.h"
#include "platform/ui/ScrollView.h"

class CTresslinDoc;

// Window > History: the log's history, newest last, the values a change replaced struck
// through, on the screen as on paper. It follows every change to the log as it is made. To
// assistive technology it is a table of the changes' entries, at the first one shown whole.
class CHistoryView : public CScrollView, public CTableSource {
    Q_OBJECT
public:
    CHistoryView();

    CTresslinDoc* GetDocument() const;
    const std::vector<HistoryItem>& Items() const { return m_items; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, long lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    QStringList TableHeadings() const override;
    int TableRowCount() const override;
    QStringList TableRow(int nRow) const override;
    int TableCurrentRow() const override { return m_nCurrentRow; }
    QRect TableRowRect(int nRow) const override;

protected:
    void OnScrolled() override;
    // The log may have changed while the window was hidden.
    void showEvent(QShowEvent* pEvent) override;

private:
    std::vector<HistoryItem> m_items;
    HistoryLayout m_layout;
    int m_nCurrentRow = -1;
};
