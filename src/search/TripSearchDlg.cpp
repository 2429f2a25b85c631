// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TripSearchDlg.h"

#include "data/TripKinds.h"
#include "entry/FieldChecks.h"
#include "entry/RecordAllocation.h"
#include "entry/TripKindList.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/DataExchange.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"

CTripSearchDlg::CTripSearchDlg(QWidget* pParent)
    : CRecordSearchDlg<CTrip>(TripSearchTemplate(), pParent) {
    const auto check = [this] {
        CheckMileageFields(*this, m_entry.m_lStartMileage, m_entry.m_lEndMileage,
                           m_entry.m_lTotalMileage, IDC_ENDING);
    };
    OnKillFocus(IDC_STARTING, check);
    OnKillFocus(IDC_ENDING, check);
}

bool CTripSearchDlg::OnInitDialog() {
    FillTripKinds(*this, IDC_KIND);
    return CRecordSearchDlg<CTrip>::OnInitDialog();
}

void CTripSearchDlg::AttachLog(CTresslinDoc& doc) {
    m_allTrips.RemoveAll();
    for (const CTrip* pTrip : TripsOfEveryKind(doc))
        m_allTrips.AddTail(const_cast<CTrip*>(pTrip));
    AttachList(m_allTrips);
    m_pDoc = &doc;
    m_pLastCopy = nullptr;
    const CTrip& lastTrip = doc.m_lastTrip;
    if (!lastTrip.m_bComplete)
        return;
    // The copy is the latest listed trip that holds the same values; the copy is complete even
    // where the file lists the trip open.
    CTrip wanted = lastTrip;
    for (POSITION pos = m_pList->GetTailPosition(); pos;) {
        const CObject* pTrip = m_pList->GetPrev(pos);
        wanted.m_bComplete = As(*pTrip).m_bComplete;
        if (SameFields(As(*pTrip), wanted)) {
            m_pLastCopy = pTrip;
            return;
        }
    }
}

// What Log Entry would store for a finished trip: a date text, an ending mileage (a listed trip
// is complete, so not 0) not below the starting mileage, and the total worked out from them.
std::unique_ptr<CTrip> CTripSearchDlg::BuildEntry() {
    if (!CheckStoredDateField(*this, m_entry.m_strDate, IDC_SEARCHDATE))
        return nullptr;
    if (m_entry.m_lEndMileage == 0 || m_entry.m_lEndMileage < m_entry.m_lStartMileage) {
        AfxMessageBox(LoadResourceString(IDP_MILEAGE_ORDER));
        GotoDlgCtrl(GetDlgItem(IDC_ENDING));
        return nullptr;
    }
    m_entry.m_lTotalMileage = CTrip::TotalOf(m_entry.m_lStartMileage, m_entry.m_lEndMileage);
    m_entry.m_bComplete = 1;
    return std::unique_ptr<CTrip>(NewRecord<CTrip>(m_entry));
}

void CTripSearchDlg::EntryReplaced(const CObject& old, const CObject& now) {
    ReturnToKindLists();
    if (&old != m_pLastCopy)
        return;
    CopyToLastTrip(now);
}

void CTripSearchDlg::EntryRemoved(const CObject& old) {
    ReturnToKindLists();
    if (&old != m_pLastCopy)
        return;
    if (m_pList->IsEmpty()) {
        m_pLastCopy = nullptr;
        m_pDoc->LastTripGone(nullptr, true);
        return;
    }
    CopyToLastTrip(*m_pList->GetTail());
}

// A copy of a listed trip is never the trip in progress, even when a file lists it with an
// ending of 0: were it open, the next Log Entry would complete it and list it a second time.
void CTripSearchDlg::CopyToLastTrip(const CObject& listed) {
    m_pLastCopy = &listed;
    m_pDoc->m_lastTrip = As(listed);
    m_pDoc->m_lastTrip.m_bComplete = 1;
}

void CTripSearchDlg::ReturnToKindLists() {
    for (const TripKind kind : {TripKind::business, TripKind::personal})
        TripListOf(*m_pDoc, kind).RemoveAll();
    for (POSITION pos = m_allTrips.GetHeadPosition(); pos;) {
        CObject* pTrip = m_allTrips.GetNext(pos);
        TripListOf(*m_pDoc, As(*pTrip).m_kind).AddTail(pTrip);
    }
}
