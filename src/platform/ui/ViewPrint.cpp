// SPDX-License-Identifier: GPL-3.0-or-later
// The print loop of a view.

#include "platform/ui/View.h"

#include "platform/core/Document.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/PrintJobWatch.h"
#include "platform/ui/PrintTarget.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WinApp.h"

#include <optional>

void CView::OnDraw(CDC*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

bool CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

bool CView::DoPreparePrinting(CPrintInfo* pInfo) {
    CPrintDialog dlg(*pInfo->m_pPrinter, *pInfo, window());
    return dlg.DoModal() == IDOK;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnFilePrint() {
    // A view prints on its main window's printer, as Print Setup leaves it; one outside every
    // main window prints on a printer of the job's own: there is no Print Setup whose choices it
    // would have to keep.
    std::optional<CPrinter> jobPrinter;
    CMDIFrameWnd* pMainWnd = nullptr;
    for (QWidget* pParent = parentWidget(); pParent && !pMainWnd; pParent = pParent->parentWidget())
        pMainWnd = qobject_cast<CMDIFrameWnd*>(pParent);
    CPrinter& printer = pMainWnd ? pMainWnd->GetPrinter() : jobPrinter.emplace();
    if (const CDocument* pDoc = GetDocument())
        printer.setDocName(pDoc->GetTitle());
    printer.OfferPdfFile();
    const std::unique_ptr<CPrintTarget> pTarget = CPrintTarget::Create(printer);
    CPrintInfo info;
    info.m_pPrinter = &printer;
    info.m_nPageHeight = pTarget->GetPageHeight();
    if (!OnPreparePrinting(&info))
        return;
    if (!pTarget->StartDoc()) {
        ReportPrintFailure();
        return;
    }
    // The print dialog may have chosen another paper.
    info.m_nPageHeight = pTarget->GetPageHeight();
    OnBeginPrinting(&pTarget->GetDC(), &info);
    const unsigned nFirst = info.GetFromPage();
    bool bPrinted = true;
    for (unsigned nPage = nFirst; nPage <= info.GetToPage(); ++nPage) {
        if (nPage != nFirst && !pTarget->NewPage()) {
            bPrinted = false;
            break;
        }
        info.m_nCurPage = nPage;
        CDC& dc = pTarget->GetDC();
        OnPrepareDC(&dc, &info);
        OnPrint(&dc, &info);
    }
    OnEndPrinting(&pTarget->GetDC(), &info);
    // A job the print system took and then lost is as lost as one it never took.
    const bool bEnded = pTarget->EndDoc();
    if (!bEnded || !bPrinted)
        ReportPrintFailure(pTarget->GetFailure());
    else if (const int nJob = pTarget->GetQueuedJob())
        CPrintJobWatch::Start(window(), printer.printerName(), nJob);
}
