#pragma once

#include "pages/TaxSummary.h"
#include "platform/ui/View.h"

class CProfile;
class CTresslinDoc;

// The tax summary of one year, printed through the views' print loop: the print dialog, then
// its pages. Printing remembers the year for the log. Never shown.
class CTaxSummaryView : public CView {
    Q_OBJECT
public:
    // Remembers the year printed in `settings`.
    CTaxSummaryView(const CTresslinDoc& doc, CTaxYear year, CProfile& settings, QWidget* pParent);

    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

private:
    const CTresslinDoc& m_doc;
    CTaxYear m_year;
    CProfile& m_settings;
};
