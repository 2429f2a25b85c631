#include "search/TripSearchDlg.h"

#include "entry/FieldChecks.h"
#include "entry/RecordAllocation.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/ui/DataExchange.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"

CTripSearchDlg::CTripSearchDlg(QWidget* pParent)
    : CRecordSearchDlg<CTrip>(TripSearchTemplate(), pParent) {
    const auto check = [this] {
        CheckMileageFields(*this, m_lStarting, m_lEnding, m_lTotal, IDC_ENDING);
    };
    OnKillFocus(IDC_STARTING, check);
    OnKillFocus(IDC_ENDING, check);
}

void CTripSearchDlg::AttachLog(CTresslinDoc& doc) {
    AttachList(RecordTraits<CTrip>::List(doc));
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

std::vector<int> CTripSearchDlg::EntryFields() const {
    return {IDC_SEARCHDATE, IDC_STARTING, IDC_ENDING, IDC_MEMO};
}

void CTripSearchDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_SEARCHDATE, m_strDate);
    DDX_Text(dx, IDC_ENDING, m_lEnding);
    DDX_Text(dx, IDC_MEMO, m_strMemo);
    DDX_Text(dx, IDC_STARTING, m_lStarting);
    DDX_Text(dx, IDC_TOTAL, m_lTotal);
}

void CTripSearchDlg::CopyEntry(const CTrip& trip) {
    m_strDate = trip.m_strDate;
    m_lEnding = trip.m_lEndMileage;
    m_strMemo = trip.m_strMemo;
    m_lStarting = trip.m_lStartMileage;
    m_lTotal = trip.m_lTotalMileage;
}

void CTripSearchDlg::ClearEntry() {
    m_strDate.Empty();
    m_strMemo.Empty();
    m_lEnding = 0;
    m_lStarting = 0;
    m_lTotal = 0;
}

// What Log Entry would store for a finished trip: a date text, an ending mileage (a listed trip
// is complete, so not 0) not below the starting mileage, and the total worked out from them.
std::unique_ptr<CTrip> CTripSearchDlg::BuildEntry() {
    if (!CheckStoredDateField(*this, m_strDate, IDC_SEARCHDATE))
        return nullptr;
    if (m_lEnding == 0 || m_lEnding < m_lStarting) {
        AfxMessageBox(LoadResourceString(IDP_MILEAGE_ORDER));
        GotoDlgCtrl(GetDlgItem(IDC_ENDING));
        return nullptr;
    }
    m_lTotal = CTrip::TotalOf(m_lStarting, m_lEnding);
    return std::unique_ptr<CTrip>(
        NewRecord<CTrip>(m_strDate, m_lStarting, m_lEnding, m_lTotal, m_strMemo));
}

void CTripSearchDlg::EntryReplaced(const CObject& old, const CObject& now) {
    if (&old != m_pLastCopy)
        return;
    CopyToLastTrip(now);
}

void CTripSearchDlg::EntryRemoved(const CObject& old) {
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
