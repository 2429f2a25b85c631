// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/TaxSummary.h"
#include "platform/ui/View.h"

class CProfile;
class CTresslinDoc;

// The tax summary of one year over one or more logs, printed through the views' print loop: the
// print dialog, then its pages. Printing remembers the year for the active log. Never shown.
class CTaxSummaryView : public CView {
    Q_OBJECT
public:
    // Remembers the year printed in `settings`.
    CTaxSummaryView(const CTresslinDoc& doc, CTaxPage page, CProfile& settings, QWidget* pParent);

    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

private:
    const CTresslinDoc& m_doc;
    CTaxPage m_page;
    CProfile& m_settings;
};
