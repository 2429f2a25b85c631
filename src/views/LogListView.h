// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/ListPages.h"
#include "platform/core/String.h"
#include "platform/ui/AccessibleTable.h"
#include "platform/ui/ScrollView.h"
#include "views/ListWindowKind.h"

#include <optional>

class CTresslinDoc;

// A log window that lists one kind of entry: every entry of the log on the screen, and on
// paper all of them or those dated within the print options' range, on as many pages as they
// take. It reads the log's list at every paint and page and keeps no entry of its own. To
// assistive technology it is a table of the rows, at the row the keys moved to (or, once the
// picture scrolled it away, the first row shown whole).
class CLogListView : public CScrollView, public CTableSource {
    Q_OBJECT
public:
    // `kind`: the listWindow of a kind of record.
    explicit CLogListView(const ListWindowKind& kind);

    const ListWindowKind& Kind() const { return m_kind; }
    CTresslinDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, long lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    // The print options, then the print dialog.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    // The page count for the page the job prints on; the job starts at the list's head.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // File > Export: the list as a CSV file, under a name the user gives.
    void OnFileExport();
    // File > Import: the rows of a CSV file the user chooses, added to the list.
    void OnFileImport();

    QStringList TableHeadings() const override;
    int TableRowCount() const override;
    QStringList TableRow(int nRow) const override;
    int TableCurrentRow() const override { return m_nCurrentRow; }
    QRect TableRowRect(int nRow) const override;

    // The print options' choice, kept from one print to the next.
    CString m_strBeginDate;
    CString m_strEndDate;
    bool m_bByDate = false;
    std::optional<TripKind> m_tripKind;
    bool m_bEarlier = false;

protected:
    void OnScrolled() override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void SetCurrentRow(int nRow);
    PrintSelection Selection() const;
    // The pages the selection takes on the paper's printable height, for the print dialog and
    // again once the dialog has chosen the paper.
    void SetPageCount(CPrintInfo* pInfo) const;
    // The picture is as tall as the list needs, and never less than 32000 pixels.
    void UpdateScrollSizes();

    // Edit > Search of the window's kind: the dialog on this log, then a repaint however it
    // closed.
    void OnSearch();

    const ListWindowKind& m_kind;
    ListPlace m_printPlace;
    int m_nCurrentRow = -1;
    bool m_bKeyMoving = false;
};
