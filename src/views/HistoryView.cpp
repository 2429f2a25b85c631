// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/HistoryView.h"

#include "data/TresslinDoc.h"
#include "platform/core/DC.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Printer.h"
#include "platform/ui/StandardIds.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int rowPitch = 18;
const QSize pageStep(50, 420);
const QSize lineStep(50, 20);

} // namespace

CHistoryView::CHistoryView() {
    InstallAccessibleTables();
    setAccessibleName(u"History"_s);
    AddCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
}

CTresslinDoc* CHistoryView::GetDocument() const {
    return dynamic_cast<CTresslinDoc*>(CScrollView::GetDocument());
}

void CHistoryView::OnInitialUpdate() {
    FollowChanges();
    CScrollView::OnInitialUpdate();
}

void CHistoryView::showEvent(QShowEvent* pEvent) {
    CScrollView::showEvent(pEvent);
    OnUpdate(nullptr, 0, nullptr);
}

void CHistoryView::OnUpdate(CView* pSender, long lHint, CObject* pHint) {
    const CTresslinDoc* pDoc = GetDocument();
    m_items = pDoc ? HistoryItems(pDoc->History()) : std::vector<HistoryItem>();
    m_layout = LayOutHistory(m_items);
    SetScrollSizes(MM_TEXT, QSize(HistoryScreenWidth(), HistoryScreenHeight(m_layout)), pageStep,
                   lineStep);
    CScrollView::OnUpdate(pSender, lHint, pHint);
    NotifyTableRowsChanged(this);
    m_nCurrentRow = -1;
    OnScrolled();
}

void CHistoryView::OnDraw(CDC* pDC) {
    DrawHistoryScreen(*pDC, m_layout);
}

QStringList CHistoryView::TableHeadings() const {
    return HistoryTableHeadings();
}

int CHistoryView::TableRowCount() const {
    return static_cast<int>(m_items.size());
}

QStringList CHistoryView::TableRow(int nRow) const {
    if (nRow < 0 || nRow >= TableRowCount())
        return {};
    return HistoryTableCells(m_items[static_cast<std::size_t>(nRow)]);
}

QRect CHistoryView::TableRowRect(int nRow) const {
    const QPoint pos = GetScrollPosition();
    if (nRow < 0 || nRow >= TableRowCount())
        return {-pos.x(), -pos.y(), HistoryScreenWidth(), rowPitch};
    const auto row = static_cast<std::size_t>(nRow);
    const int nFirst = m_layout.firstLines[row];
    const int nEnd = row + 1 < m_layout.firstLines.size() ? m_layout.firstLines[row + 1]
                                                          : static_cast<int>(m_layout.lines.size());
    return {-pos.x(), (nFirst + 1) * rowPitch - pos.y(), HistoryScreenWidth(),
            (nEnd - nFirst) * rowPitch};
}

void CHistoryView::OnScrolled() {
    // The first item shown whole.
    const int nTopLine = (GetScrollPosition().y() + rowPitch - 1) / rowPitch - 1;
    const auto at = std::lower_bound(m_layout.firstLines.begin(), m_layout.firstLines.end(),
                                     std::max(0, nTopLine));
    int nRow = static_cast<int>(at - m_layout.firstLines.begin());
    nRow = m_items.empty() ? -1 : std::min(nRow, TableRowCount() - 1);
    if (nRow == m_nCurrentRow)
        return;
    m_nCurrentRow = nRow;
    NotifyTableCurrentRow(this, nRow);
}

bool CHistoryView::OnPreparePrinting(CPrintInfo* pInfo) {
    if (const CTresslinDoc* pDoc = GetDocument()) {
        pInfo->m_pPrinter->setDocName(u"%1 history"_s.arg(pDoc->GetTitle()));
        pInfo->SetMaxPage(
            static_cast<unsigned>(CountHistoryPages(*pDoc, m_layout, pInfo->m_nPageHeight)));
    }
    return DoPreparePrinting(pInfo);
}

void CHistoryView::OnBeginPrinting(CDC*, CPrintInfo* pInfo) {
    // The print dialog may have chosen another paper.
    if (const CTresslinDoc* pDoc = GetDocument())
        pInfo->SetMaxPage(
            static_cast<unsigned>(CountHistoryPages(*pDoc, m_layout, pInfo->m_nPageHeight)));
}

void CHistoryView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (const CTresslinDoc* pDoc = GetDocument())
        PrintHistoryPage(*pDC, *pDoc, m_layout, static_cast<int>(pInfo->m_nCurPage),
                         pInfo->m_nPageHeight);
}
