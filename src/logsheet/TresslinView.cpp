// SPDX-License-Identifier: GPL-3.0-or-later
#include "logsheet/TresslinView.h"

#include "data/ChangeScope.h"
#include "data/ClosedPeriod.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "data/TripKinds.h"
#include "entry/EntryCommands.h"
#include "pages/ListPages.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "resources/CommandIds.h"
#include "resources/LogSheetTemplate.h"

#include <QPushButton>

#include <memory>
#include <vector>

namespace {

void SetFrom(CTrip& trip, const CTrip& source) {
    trip.Set(source.m_strDate, source.m_lStartMileage, source.m_lEndMileage, source.m_lTotalMileage,
             source.m_strMemo);
    trip.m_kind = source.m_kind;
    trip.m_strDestination = source.m_strDestination;
}

// The sheet's last entry need not be the trip deleted (a back-dated trip, or none after an
// import): the question names the one that goes, and its kind when it is no business trip.
bool ConfirmDelete(const CTrip& trip) {
    const QString date = DecodeWindows1252(trip.m_strDate);
    const QString start = QString::number(trip.m_lStartMileage);
    const QString end = QString::number(trip.m_lEndMileage);
    const QString question =
        trip.m_kind == TripKind::business
            ? LoadResourceString(IDP_ASK_DELETE_TRIP).arg(date, start, end)
            : LoadResourceString(IDP_ASK_DELETE_KIND_TRIP)
                  .arg(QLatin1StringView(TripKindKey(trip.m_kind)), date, start, end);
    return AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

} // namespace

CTresslinView::CTresslinView() : CFormView(LogSheetTemplate()) {
    ForEachRecordKind([this]<class Record>() {
        AddCommand(EntryCommand<Record>::nId, [this] { OnEnter<Record>(); });
    });
    AddCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
}

CTresslinDoc* CTresslinView::GetDocument() const {
    // Null when the view has no document or one of another class, so callers test the result.
    return dynamic_cast<CTresslinDoc*>(CFormView::GetDocument());
}

bool CTresslinView::OnCreate() {
    if (!CFormView::OnCreate())
        return false;
    const auto connectButton = [this](int nID, void (CTresslinView::*handler)()) {
        if (auto* pButton = qobject_cast<QPushButton*>(GetDlgItem(nID)))
            connect(pButton, &QPushButton::clicked, this, handler);
    };
    ForEachRecordKind([&]<class Record>() {
        connectButton(EntryCommand<Record>::nSheetButton, &CTresslinView::OnEnter<Record>);
    });
    connectButton(IDC_SHEET_DELETE_LAST, &CTresslinView::OnDeleteLastEntry);
    return true;
}

void CTresslinView::OnPrint(CDC* pDC, CPrintInfo*) {
    // Reads the document itself, not the display copies.
    if (const CTresslinDoc* pDoc = GetDocument())
        PrintSummaryPage(*pDC, *pDoc);
}

void CTresslinView::OnInitialUpdate() {
    // Refresh and not OnUpdate: merely opening a log must not mark it modified.
    Refresh();
}

void CTresslinView::OnUpdate(CView*, long, CObject*) {
    Refresh();
    if (CTresslinDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
}

void CTresslinView::Refresh() {
    const CTresslinDoc* pDoc = GetDocument();
    // With no document the copies and controls keep what they showed.
    if (!pDoc)
        return;
    m_lBeginMileage = pDoc->m_lBeginMileage;
    m_lBusinessMileage = pDoc->m_lBusinessMileage;
    m_strLastDate = pDoc->m_lastTrip.m_strDate;
    m_lLastEndMileage = pDoc->m_lastTrip.m_lEndMileage;
    m_strLastMemo = pDoc->m_lastTrip.m_strMemo;
    m_lLastMileage = pDoc->m_lLastMileage;
    m_lLastStartMileage = pDoc->m_lastTrip.m_lStartMileage;
    m_lLastTotalMileage = pDoc->m_lastTrip.m_lTotalMileage;
    m_strMake = pDoc->m_strMake;
    m_lMilesToDate = pDoc->m_lMilesToDate;
    m_strModel = pDoc->m_strModel;
    m_strYear = pDoc->m_strYear;
    m_strBusinessPct = pDoc->m_strBusinessPct;
    m_strExpenseTotal = pDoc->m_strExpenseTotal;
    WriteControls();
}

void CTresslinView::WriteControls() {
    SetDlgItemInt(IDC_SHEET_BEGIN_MILEAGE, m_lBeginMileage);
    SetDlgItemInt(IDC_SHEET_BUSINESS_MILEAGE, m_lBusinessMileage);
    SetDlgItemText(IDC_SHEET_LAST_DATE, m_strLastDate);
    SetDlgItemInt(IDC_SHEET_LAST_END, m_lLastEndMileage);
    SetDlgItemText(IDC_SHEET_LAST_MEMO, m_strLastMemo);
    SetDlgItemInt(IDC_SHEET_LAST_MILEAGE, m_lLastMileage);
    SetDlgItemInt(IDC_SHEET_LAST_START, m_lLastStartMileage);
    SetDlgItemInt(IDC_SHEET_LAST_TOTAL, m_lLastTotalMileage);
    SetDlgItemText(IDC_SHEET_MAKE, m_strMake);
    SetDlgItemInt(IDC_SHEET_MILES_TO_DATE, m_lMilesToDate);
    SetDlgItemText(IDC_SHEET_MODEL, m_strModel);
    SetDlgItemText(IDC_SHEET_YEAR, m_strYear);
    SetDlgItemText(IDC_SHEET_BUSINESS_PCT, m_strBusinessPct);
    SetDlgItemText(IDC_SHEET_EXPENSE_TOTAL, m_strExpenseTotal);
}

template <class Record> void CTresslinView::OnEnter() {
    if (CTresslinDoc* pDoc = GetDocument(); pDoc && EntryCommand<Record>::Run(*pDoc, this))
        OnUpdate(nullptr, 0, nullptr);
}

void CTresslinView::OnDeleteLastEntry() {
    CTresslinDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // The latest trip of any kind is the tail of its kind's list.
    const std::vector<const CTrip*> trips = TripsOfEveryKind(*pDoc);
    if (trips.empty())
        return;
    const CTrip& latest = *trips.back();
    CTrip& last = pDoc->m_lastTrip;
    // A last trip with nothing in it (a log whose trips were imported) is no trip in progress.
    const bool bOpen =
        last.m_bComplete == 0 &&
        !(last.m_strDate.IsEmpty() && last.m_lStartMileage == 0 && last.m_strMemo.IsEmpty());
    if (RefuseClosed(*pDoc, (bOpen ? last : latest).m_strDate) ||
        !ConfirmDelete(bOpen ? last : latest))
        return;
    const CChangeScope scope(*pDoc, IDS_CHANGE_DELETE_LAST);
    if (bOpen) {
        // The open trip was never listed nor counted: show the latest listed one again.
        SetFrom(last, latest);
        pDoc->SetModifiedFlag();
        pDoc->RemoveTripTotals(nullptr, last.m_lEndMileage);
    } else {
        const std::unique_ptr<CTrip> pRemoved(
            static_cast<CTrip*>(TripListOf(*pDoc, latest.m_kind).RemoveTail()));
        pDoc->SetModifiedFlag();
        if (trips.size() == 1) {
            // The complete last trip is the copy of the one removed.
            pDoc->LastTripGone(pRemoved.get(), true);
        } else {
            SetFrom(last, *trips[trips.size() - 2]);
            pDoc->RemoveTripTotals(pRemoved.get(), last.m_lEndMileage);
        }
    }
    OnUpdate(nullptr, 0, nullptr);
}
