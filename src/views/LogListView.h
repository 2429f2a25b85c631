#pragma once

#include "pages/ListPages.h"
#include "platform/core/String.h"
#include "platform/ui/ScrollView.h"

class CTresslinDoc;

// A log window that lists one kind of entry: every entry of the log on the screen, and on
// paper all of them or those dated within the print options' range, on as many pages as they
// take. It reads the log's list at every paint and page and keeps no entry of its own.
class CLogListView : public CScrollView {
    Q_OBJECT
public:
    CTresslinDoc* GetDocument() const;

    void OnInitialUpdate() override;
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

    // The print options' choice, kept from one print to the next.
    CString m_strBeginDate;
    CString m_strEndDate;
    bool m_bByDate = false;

protected:
    // `nWidth`: the picture's width in pixels.
    CLogListView(ListKind kind, int nWidth);

private:
    PrintSelection Selection() const;
    // The picture is as tall as the list needs, and never less than 32000 pixels.
    void UpdateScrollSizes();

    ListKind m_kind;
    int m_nWidth;
    ListPlace m_printPlace;
};
