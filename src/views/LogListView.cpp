// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/LogListView.h"

#include "data/CsvExport.h"
#include "data/TresslinDoc.h"
#include "platform/core/DC.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/StandardIds.h"
#include "resources/CommandIds.h"
#include "views/PrintOptionsDlg.h"

#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>

namespace {

const QSize pageStep(50, 420);
const QSize lineStep(50, 20);
// The heading line, then one row of this height for each entry.
constexpr int rowPitch = 18;

using namespace Qt::Literals::StringLiterals;

// "lumo trips.csv" beside lumo.log; "LOG1 trips.csv" for a log never saved.
QString ExportName(const ListWindowKind& kind, const CTresslinDoc& doc) {
    const QString log = doc.GetPathName().isEmpty() ? doc.GetTitle() : doc.GetPathName();
    const QFileInfo info(log);
    // The 1 is the dot: "lumo.log" loses 3 + 1 characters and leaves "lumo". Without the test for
    // an empty suffix, "LOG1" would be cut to "LOG".
    const QString base = (info.suffix().isEmpty() ? log : log.chopped(info.suffix().size() + 1));
    return base + u' ' + QLatin1StringView(kind.name) + u".csv"_s;
}

} // namespace

CLogListView::CLogListView(const ListWindowKind& kind) : m_kind(kind) {
    InstallAccessibleTables();
    setAccessibleName(QString::fromUtf16(kind.title));
    AddCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    AddCommand(ID_FILE_EXPORT, [this] { OnFileExport(); });
    AddCommand(ID_FILE_IMPORT, [this] { OnFileImport(); });
    AddCommand(kind.nSearchCommand, [this] { OnSearch(); });
}

// Null when there is no document or it is of another class, so callers test the result first.
CTresslinDoc* CLogListView::GetDocument() const {
    return dynamic_cast<CTresslinDoc*>(CScrollView::GetDocument());
}

void CLogListView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    UpdateScrollSizes();
}

void CLogListView::OnUpdate(CView* pSender, long lHint, CObject* pHint) {
    CScrollView::OnUpdate(pSender, lHint, pHint);
    NotifyTableRowsChanged(this);
    const int nRows = TableRowCount();
    SetCurrentRow(nRows == 0 ? -1 : std::clamp(m_nCurrentRow, 0, nRows - 1));
}

QStringList CLogListView::TableHeadings() const {
    const CTresslinDoc* pDoc = GetDocument();
    return pDoc ? m_kind.headings(*pDoc) : QStringList();
}

int CLogListView::TableRowCount() const {
    const CTresslinDoc* pDoc = GetDocument();
    return pDoc ? m_kind.rows(*pDoc) : 0;
}

QStringList CLogListView::TableRow(int nRow) const {
    const CTresslinDoc* pDoc = GetDocument();
    return pDoc ? m_kind.cells(*pDoc, nRow) : QStringList();
}

QRect CLogListView::TableRowRect(int nRow) const {
    const QPoint pos = GetScrollPosition();
    return {-pos.x(), (nRow + 1) * rowPitch - pos.y(), GetTotalSize().width(), rowPitch};
}

void CLogListView::SetCurrentRow(int nRow) {
    if (nRow == m_nCurrentRow)
        return;
    m_nCurrentRow = nRow;
    NotifyTableCurrentRow(this, nRow);
}

void CLogListView::keyPressEvent(QKeyEvent* pEvent) {
    const int nRows = TableRowCount();
    int nRow = std::max(m_nCurrentRow, 0);
    if (pEvent->modifiers() & ~Qt::KeypadModifier) {
        CScrollView::keyPressEvent(pEvent);
        return;
    }
    switch (pEvent->key()) {
    case Qt::Key_Up:
        --nRow;
        break;
    case Qt::Key_Down:
        ++nRow;
        break;
    case Qt::Key_PageUp:
        nRow -= pageStep.height() / rowPitch;
        break;
    case Qt::Key_PageDown:
        nRow += pageStep.height() / rowPitch;
        break;
    case Qt::Key_Home:
        nRow = 0;
        break;
    case Qt::Key_End:
        nRow = nRows - 1;
        break;
    default:
        CScrollView::keyPressEvent(pEvent);
        return;
    }
    // The picture scrolls as it always has; the row moves one entry at a time with it.
    m_bKeyMoving = true;
    CScrollView::keyPressEvent(pEvent);
    m_bKeyMoving = false;
    SetCurrentRow(nRows == 0 ? -1 : std::clamp(nRow, 0, nRows - 1));
}

void CLogListView::OnScrolled() {
    const int nRows = TableRowCount();
    if (m_bKeyMoving || nRows == 0)
        return;
    const QRect current = TableRowRect(m_nCurrentRow);
    if (m_nCurrentRow >= 0 && current.top() >= 0 && current.bottom() < height())
        return;
    // The first row shown whole.
    const int nTop = GetScrollPosition().y();
    SetCurrentRow(std::clamp((nTop + rowPitch - 1) / rowPitch - 1, 0, nRows - 1));
}

void CLogListView::UpdateScrollSizes() {
    if (const CTresslinDoc* pDoc = GetDocument())
        SetScrollSizes(MM_TEXT, QSize(m_kind.screenWidth(*pDoc), m_kind.screenHeight(*pDoc)),
                       pageStep, lineStep);
}

void CLogListView::OnDraw(CDC* pDC) {
    const CTresslinDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    m_kind.drawScreen(*pDC, *pDoc);
    // Entries made in another window since the last paint may need more room, or the columns
    // of trip kinds.
    if (QSize(m_kind.screenWidth(*pDoc), m_kind.screenHeight(*pDoc)) != GetTotalSize())
        QMetaObject::invokeMethod(
            this, [this] { UpdateScrollSizes(); }, Qt::QueuedConnection);
}

void CLogListView::OnFileExport() {
    const CTresslinDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CFileDialog dlg(false, u"csv"_s, ExportName(m_kind, *pDoc),
                    {LoadResourceString(IDS_CSV_FILTER)}, window());
    if (dlg.DoModal() != IDOK)
        return;
    CDocument::SaveFile(dlg.GetPathName(), m_kind.csv(*pDoc));
}

void CLogListView::OnFileImport() {
    CTresslinDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CFileDialog dlg(true, u"csv"_s, QString(),
                    {LoadResourceString(IDS_CSV_FILTER), LoadResourceString(IDS_ALL_FILES_FILTER)},
                    window());
    // New entries may need more room; setting the sizes repaints.
    if (dlg.DoModal() == IDOK && m_kind.importCsv(*pDoc, dlg.GetPathName(), window()))
        UpdateScrollSizes();
}

PrintSelection CLogListView::Selection() const {
    return {m_bByDate, m_strBeginDate, m_strEndDate, m_tripKind, m_bEarlier};
}

bool CLogListView::OnPreparePrinting(CPrintInfo* pInfo) {
    // A dialog given no owner is owned by the main window, which is this view's window.
    const CTresslinDoc* pDoc = GetDocument();
    CPrintOptionsDlg dlg(window(), pDoc && m_kind.offersKinds(*pDoc),
                         pDoc && m_kind.offersEarlier(*pDoc));
    dlg.m_bEarlier = m_bEarlier;
    if (dlg.DoModal() != IDOK)
        return false;
    m_tripKind = dlg.m_kind;
    m_bEarlier = dlg.m_bEarlier;
    // Neither button marked prints the whole log, as the first button does.
    m_bByDate = dlg.m_nPrintRange == 1;
    if (m_bByDate) {
        m_strBeginDate = dlg.m_strBeginDate;
        m_strEndDate = dlg.m_strEndDate;
    }
    SetPageCount(pInfo);
    return DoPreparePrinting(pInfo);
}

void CLogListView::OnBeginPrinting(CDC*, CPrintInfo* pInfo) {
    // printPage gets this place by reference for each page, so a new job must not start with what
    // the last one left in it.
    m_printPlace = {};
    SetPageCount(pInfo);
}

// Counts with the page height pInfo holds at the time of the call, so a height changed after
// OnPreparePrinting is taken up in OnBeginPrinting.
void CLogListView::SetPageCount(CPrintInfo* pInfo) const {
    if (const CTresslinDoc* pDoc = GetDocument())
        pInfo->SetMaxPage(
            static_cast<unsigned>(m_kind.countPages(*pDoc, Selection(), pInfo->m_nPageHeight)));
}

void CLogListView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (const CTresslinDoc* pDoc = GetDocument())
        m_kind.printPage(*pDC, *pDoc, Selection(), static_cast<int>(pInfo->m_nCurPage),
                         pInfo->m_nPageHeight, m_printPlace);
}

void CLogListView::OnSearch() {
    // The main window owns the dialog.
    if (CTresslinDoc* pDoc = GetDocument()) {
        m_kind.search(*pDoc, window());
        OnUpdate(nullptr, 0, nullptr);
    }
}
