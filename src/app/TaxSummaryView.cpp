#include "app/TaxSummaryView.h"

#include "data/TresslinDoc.h"
#include "platform/ui/PrintInfo.h"

#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

CTaxSummaryView::CTaxSummaryView(const CTresslinDoc& doc, CTaxYear year, QWidget* pParent)
    : CView(pParent), m_doc(doc), m_year(std::move(year)) {
    hide();
}

bool CTaxSummaryView::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->m_pPrinter->setDocName(u"%1 tax summary %2"_s.arg(m_doc.GetTitle()).arg(m_year.nYear));
    return DoPreparePrinting(pInfo);
}

void CTaxSummaryView::OnPrint(CDC* pDC, CPrintInfo*) {
    PrintTaxSummaryPage(*pDC, m_doc, m_year);
}
