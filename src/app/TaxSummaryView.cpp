// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TaxSummaryView.h"

#include "app/TaxSummaryDlg.h"

#include "data/TresslinDoc.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Printer.h"

using namespace Qt::Literals::StringLiterals;

CTaxSummaryView::CTaxSummaryView(const CTresslinDoc& doc, CTaxPage page, CProfile& settings,
                                 QWidget* pParent)
    : CView(pParent), m_doc(doc), m_page(std::move(page)), m_settings(settings) {
    hide();
}

bool CTaxSummaryView::OnPreparePrinting(CPrintInfo* pInfo) {
    // The print loop named the job before it knew this view; the PDF offered names the year.
    pInfo->m_pPrinter->setDocName(
        u"%1 tax summary %2"_s.arg(m_doc.GetTitle()).arg(DecodeWindows1252(m_page.span.Name())));
    pInfo->m_pPrinter->OfferPdfFile();
    pInfo->SetMaxPage(static_cast<unsigned>(CountTaxSummaryPages(m_page, pInfo->m_nPageHeight)));
    return DoPreparePrinting(pInfo);
}

void CTaxSummaryView::OnBeginPrinting(CDC*, CPrintInfo* pInfo) {
    // The print dialog may have chosen another paper.
    pInfo->SetMaxPage(static_cast<unsigned>(CountTaxSummaryPages(m_page, pInfo->m_nPageHeight)));
    CTaxSummaryDlg::RememberPrintedYear(m_settings, m_doc.GetPathName(), m_page.span.nYear);
}

void CTaxSummaryView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    PrintTaxSummaryPage(*pDC, m_page, static_cast<int>(pInfo->m_nCurPage), pInfo->m_nPageHeight);
}
