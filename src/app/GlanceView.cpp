// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GlanceView.h"

#include "app/ServiceReminders.h"
#include "app/TaxSummaryDlg.h"
#include "data/TresslinDoc.h"
#include "platform/core/DC.h"
#include "platform/core/Windows1252.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Printer.h"
#include "platform/ui/StandardIds.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The picture's size on the screen, in pixels of a 96-dpi screen: the page's in 0.01 inch.
QSize PicturePixels() {
    return {glancePageWidth * 96 / 100 + 20, glancePageHeight * 96 / 100 + 20};
}

// Beside the picture the table needs at least this many pixels to show a few columns.
constexpr int leastTableWidth = 320;

} // namespace

CGlancePicture::CGlancePicture(const CTresslinDoc*& pDoc, const CGlanceYear& year, QWidget* pParent)
    : m_pDoc(pDoc), m_year(year) {
    setParent(pParent);
    setAccessibleName(u"Year at a Glance picture"_s);
    setAccessibleDescription(u"The figures of the list and the table beside it, as bars"_s);
    SetScrollSizes(MM_TEXT, PicturePixels(), {200, 400}, {20, 20});
}

QSize CGlancePicture::sizeHint() const {
    return PicturePixels() +
           QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), 0);
}

void CGlancePicture::OnDraw(CDC* pDC) {
    if (!m_pDoc)
        return;
    // A margin as on paper.
    pDC->SetViewportOrg(pDC->GetViewportOrgX() + 10, pDC->GetViewportOrgY() + 10);
    DrawYearAtGlance(*pDC, *m_pDoc, m_year);
}

CGlanceView::CGlanceView(const CProfile& settings)
    : m_settings(settings), m_pBody(new QSplitter(Qt::Horizontal, this)),
      m_pYears(new QComboBox(this)), m_pPicture(new CGlancePicture(m_pDoc, m_year, this)),
      m_pTable(new QTableWidget(this)), m_pFigures(new QListWidget(this)) {
    AddCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    auto* pYearLabel = new QLabel(u"&Year:"_s, this);
    pYearLabel->setBuddy(m_pYears);
    m_pYears->setAccessibleName(u"Year"_s);
    m_pTable->setAccessibleName(u"Miles and expenses by month"_s);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pFigures->setAccessibleName(u"The year's figures"_s);

    auto* pTop = new QHBoxLayout;
    pTop->addWidget(pYearLabel);
    pTop->addWidget(m_pYears);
    pTop->addStretch();
    auto* pSide = new QWidget(m_pBody);
    auto* pSideLayout = new QVBoxLayout(pSide);
    pSideLayout->setContentsMargins(0, 0, 0, 0);
    pSideLayout->addWidget(m_pFigures, 1);
    pSideLayout->addWidget(m_pTable, 3);
    // Side by side the picture keeps its whole width while the table has room; the user may
    // move the line between them.
    m_pBody->addWidget(m_pPicture);
    m_pBody->addWidget(pSide);
    m_pBody->setStretchFactor(0, 0);
    m_pBody->setStretchFactor(1, 1);
    m_pBody->setChildrenCollapsible(false);
    auto* pAll = new QVBoxLayout(this);
    pAll->addLayout(pTop);
    pAll->addWidget(m_pBody, 1);

    connect(m_pYears, &QComboBox::currentIndexChanged, this, [this] { ShowYear(); });
}

void CGlanceView::OnInitialUpdate() {
    FollowChanges();
    CView::OnInitialUpdate();
}

void CGlanceView::OnUpdate(CView* pSender, long lHint, CObject* pHint) {
    CView::OnUpdate(pSender, lHint, pHint);
    m_pDoc = dynamic_cast<const CTresslinDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    // The year chosen stays chosen while the log has it; else the latest.
    const std::size_t nChosen = static_cast<std::size_t>(std::max(0, m_pYears->currentIndex()));
    const std::optional<int> chosen =
        nChosen < m_years.size() ? std::optional(m_years[nChosen].nYear) : std::nullopt;
    m_years = GlanceYears(*m_pDoc, GlanceYearStart(*m_pDoc, [this](int nYear) {
        return CTaxSummaryDlg::YearStartOf(m_settings, nYear);
    }));
    const QSignalBlocker blocker(m_pYears);
    m_pYears->clear();
    int nAt = 0;
    for (const TaxYearSpan& span : m_years) {
        if (chosen == span.nYear)
            nAt = m_pYears->count();
        m_pYears->addItem(DecodeWindows1252(span.Name()));
    }
    m_pYears->setCurrentIndex(nAt);
    ShowYear();
}

void CGlanceView::showEvent(QShowEvent* pEvent) {
    CView::showEvent(pEvent);
    OnUpdate(nullptr, 0, nullptr);
}

void CGlanceView::changeEvent(QEvent* pEvent) {
    CView::changeEvent(pEvent);
    if (pEvent->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateSoon();
}

void CGlanceView::resizeEvent(QResizeEvent* pEvent) {
    CView::resizeEvent(pEvent);
    const int nPicture = m_pPicture->sizeHint().width();
    const Qt::Orientation way =
        width() >= nPicture + leastTableWidth ? Qt::Horizontal : Qt::Vertical;
    if (way == m_pBody->orientation() && m_bSized)
        return;
    m_bSized = true;
    m_pBody->setOrientation(way);
    // Under the picture the table takes half the height.
    m_pBody->setSizes(way == Qt::Horizontal ? QList<int>{nPicture, width() - nPicture}
                                            : QList<int>{height() / 2, height() / 2});
}

void CGlanceView::ShowYear() {
    if (!m_pDoc)
        return;
    QStringList dues;
    for (const CServiceState& state : ServiceStatesOf(*m_pDoc, m_settings))
        if (state.status == CServiceState::due)
            dues << state.DueMessage();
    const auto nAt = static_cast<std::size_t>(m_pYears->currentIndex());
    m_year = ReadGlanceYear(*m_pDoc, nAt < m_years.size() ? m_years[nAt] : TaxYearSpan{}, dues);

    const QStringList headings = GlanceTableHeadings(m_year);
    const std::vector<QStringList> rows = GlanceTableRows(m_year);
    m_pTable->clear();
    m_pTable->setColumnCount(static_cast<int>(headings.size()));
    m_pTable->setRowCount(static_cast<int>(rows.size()));
    m_pTable->setHorizontalHeaderLabels(headings);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            auto* pItem = new QTableWidgetItem(rows[r][c]);
            if (c > 0)
                pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pTable->setItem(static_cast<int>(r), static_cast<int>(c), pItem);
        }
    m_pTable->resizeColumnsToContents();
    m_pTable->resizeRowsToContents();
    m_pFigures->clear();
    m_pFigures->addItems(GlanceFigureLines(m_year));
    m_pPicture->update();
}

bool CGlanceView::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->m_pPrinter->setDocName(u"%1 year at a glance %2"_s.arg(
        m_pDoc ? m_pDoc->GetTitle() : QString(), DecodeWindows1252(m_year.span.Name())));
    pInfo->m_pPrinter->OfferPdfFile();
    pInfo->SetMaxPage(1);
    return DoPreparePrinting(pInfo);
}

void CGlanceView::OnPrint(CDC* pDC, CPrintInfo*) {
    if (m_pDoc)
        DrawYearAtGlance(*pDC, *m_pDoc, m_year);
}
