#include "app/TaxSummaryView.h"

#include "app/TaxSummaryDlg.h"

#include "data/TresslinDoc.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Printer.h"

using namespace Qt::Literals::StringLiterals;

CTaxSummaryView::CTaxSummaryView(const CTresslinDoc& doc, CTaxYear year, CProfile& settings,
                                 QWidget* pParent)
    : CView(pParent), m_doc(doc), m_year(std::move(year)), m_settings(settings) {
    hide();
}

bool CTaxSummaryView::OnPreparePrinting(CPrintInfo* pInfo) {
    // The print loop named the job before it knew this view; the PDF offered names the year.
    pInfo->m_pPrinter->setDocName(u"%1 tax summary %2"_s.arg(m_doc.GetTitle()).arg(m_year.nYear));
    pInfo->m_pPrinter->OfferPdfFile();
    pInfo->SetMaxPage(
        static_cast<unsigned>(CountTaxSummaryPages(m_doc, m_year, pInfo->m_nPageHeight)));
    return DoPreparePrinting(pInfo);
}

void CTaxSummaryView::OnBeginPrinting(CDC*, CPrintInfo* pInfo) {
    // The print dialog may have chosen another paper.
    pInfo->SetMaxPage(
        static_cast<unsigned>(CountTaxSummaryPages(m_doc, m_year, pInfo->m_nPageHeight)));
    CTaxSummaryDlg::RememberPrintedYear(m_settings, m_doc.GetPathName(), m_year.nYear);
}

void CTaxSummaryView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    PrintTaxSummaryPage(*pDC, m_doc, m_year, static_cast<int>(pInfo->m_nCurPage),
                        pInfo->m_nPageHeight);
}
