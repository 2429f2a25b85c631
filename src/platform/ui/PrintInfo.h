// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

class CPrinter;

// One print job's state, from the print dialog to the last page: the pages there are, the
// range the user chose, the page being printed and the printable area's height.
class CPrintInfo {
public:
    void SetMaxPage(unsigned nMaxPage) { m_nMaxPage = std::max(nMaxPage, m_nMinPage); }
    unsigned GetMinPage() const { return m_nMinPage; }
    unsigned GetMaxPage() const { return m_nMaxPage; }

    // The range the print dialog chose; every page when it chose none.
    void SetPageRange(unsigned nFromPage, unsigned nToPage) {
        m_nFromPage = nFromPage;
        m_nToPage = nToPage;
    }
    unsigned GetFromPage() const { return m_nFromPage ? m_nFromPage : m_nMinPage; }
    unsigned GetToPage() const { return m_nToPage ? std::min(m_nToPage, m_nMaxPage) : m_nMaxPage; }

    // The printer the job goes to, as the print dialog leaves it.
    CPrinter* m_pPrinter = nullptr;
    unsigned m_nCurPage = 1;
    // The printable area's height in 0.01 inch: the printer's before the job starts, the page
    // surface's once it has.
    int m_nPageHeight = 0;

private:
    // A view that sets no page count prints page 1 only.
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = 1;
    unsigned m_nFromPage = 0;
    unsigned m_nToPage = 0;
};
