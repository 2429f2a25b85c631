// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchEditDlg.h"

#include "data/DateOrder.h"
#include "data/DateText.h"
#include "entry/FieldChecks.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Object.h"
#include "platform/core/StringTable.h"
#include "resources/SearchDialogs.h"

#include <compare>
#include <new>

CSearchEditDlg::CSearchEditDlg(const DialogTemplate& tmpl, QWidget* pParent)
    : CDialog(tmpl, pParent) {
    OnCommand(IDC_SEARCH, [this] { OnSearch(); });
    OnCommand(IDC_NEXT, [this] { Step(true); });
    OnCommand(IDC_PREVIOUS, [this] { Step(false); });
    OnCommand(IDC_UPDATE, [this] { OnUpdateEntry(); });
    OnCommand(IDC_DELETE, [this] { OnDelete(); });
}

void CSearchEditDlg::AttachList(CObList& list) {
    m_pList = &list;
    m_pos = list.GetHeadPosition();
}

void CSearchEditDlg::ShowEntry(POSITION pos) {
    if (pos)
        CopyFrom(*m_pList->GetAt(pos));
    else
        ClearEntry();
    UpdateData(false);
    m_bShown = pos != nullptr;
    KeepShownTexts();
}

void CSearchEditDlg::KeepShownTexts() {
    m_shownTexts.clear();
    for (int nID : EntryFields())
        m_shownTexts.push_back(GetDlgItemText(nID));
}

bool CSearchEditDlg::EditPending(bool bSearching) const {
    if (!m_bShown)
        return false;
    const std::vector<int> fields = EntryFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (bSearching && fields[i] == IDC_SEARCHDATE)
            continue;
        if (GetDlgItemText(fields[i]) != m_shownTexts[i])
            return true;
    }
    return false;
}

bool CSearchEditDlg::SettleEdit(bool bSearching) {
    if (!EditPending(bSearching))
        return true;
    switch (AfxMessageBox(LoadResourceString(IDP_ASK_UPDATE_ENTRY),
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        return UpdateEntry();
    case IDNO:
        // The search reads the fields: it finds the entry's own values again, and the date typed.
        if (bSearching) {
            const CString typed = GetDlgItemText(IDC_SEARCHDATE);
            ShowEntry(m_pos);
            SetDlgItemText(IDC_SEARCHDATE, typed);
        }
        return true;
    default:
        return false;
    }
}

void CSearchEditDlg::OnOK() {
    // Changes dropped by No are not read: a field refused on the way would keep the dialog open.
    if (!EditPending(false))
        CDialog::OnOK();
    else if (SettleEdit(false))
        EndDialog(IDOK);
}

void CSearchEditDlg::OnCancel() {
    if (SettleEdit(false))
        CDialog::OnCancel();
}

void CSearchEditDlg::EntryReplaced(const CObject&, const CObject&) {}

void CSearchEditDlg::EntryRemoved(const CObject&) {}

// Shows the first entry whose date does not come before the search date, or the one before it
// when that one is later; the last entry when none is; nothing when the search date comes
// before every entry.
void CSearchEditDlg::OnSearch() {
    if (!SettleEdit(true))
        return;
    // A refused field has shown its message; the search goes on with the members as they are.
    CString& date = SearchDate();
    if (!CheckDateField(*this, date, IDC_SEARCHDATE, UpdateData(true)))
        return;
    if (m_pList->IsEmpty())
        return;
    if (m_pList->GetCount() == 1) {
        m_pos = m_pList->GetHeadPosition();
        ShowEntry(m_pos);
        return;
    }
    for (POSITION pos = m_pList->GetHeadPosition(); pos;) {
        const POSITION here = pos;
        const std::strong_ordering order = CompareDates(date, DateOf(*m_pList->GetNext(pos)));
        if (order > 0)
            continue;
        // A later entry: the one before it, which the walk would find equal next.
        m_pos = here;
        if (order != 0)
            m_pList->GetPrev(m_pos);
        ShowEntry(m_pos);
        return;
    }
    m_pos = m_pList->GetTailPosition();
    ShowEntry(m_pos);
}

POSITION CSearchEditDlg::Neighbour(bool bForward) const {
    POSITION pos = m_pos;
    if (bForward)
        m_pList->GetNext(pos);
    else
        m_pList->GetPrev(pos);
    return pos;
}

// At an end the entry shown stays, so nothing is asked; an update may move the entry, so the
// step is taken from where it went.
void CSearchEditDlg::Step(bool bForward) {
    if (!m_pos)
        return;
    if (Neighbour(bForward) && !SettleEdit(false))
        return;
    const POSITION to = Neighbour(bForward);
    if (!to) {
        AfxMessageBox(LoadResourceString(bForward ? IDP_END_OF_LIST : IDP_BEGINNING_OF_LIST));
        return;
    }
    m_pos = to;
    ShowEntry(m_pos);
}

void CSearchEditDlg::OnUpdateEntry() {
    if (!m_bShown) {
        AfxMessageBox(LoadResourceString(IDP_NO_ENTRY_SHOWN));
        return;
    }
    UpdateEntry();
}

bool CSearchEditDlg::UpdateEntry() {
    if (!UpdateData(true))
        return false;
    try {
        std::unique_ptr<CObject> pEntry = MakeEntry();
        if (!pEntry)
            return false;
        if (!SameEntry(*pEntry, *m_pList->GetAt(m_pos))) {
            if (Guarded(DateOf(*m_pList->GetAt(m_pos))) || Guarded(DateOf(*pEntry)))
                return false;
            Replace(std::move(pEntry));
            NoteChange();
        }
    } catch (const std::bad_alloc&) {
        AfxMessageBox(LoadResourceString(IDP_COMMAND_FAILURE));
        return false;
    }
    // The fields show what was stored.
    UpdateData(false);
    KeepShownTexts();
    return true;
}

void CSearchEditDlg::Replace(std::unique_ptr<CObject> pEntry) {
    CObject* pOld = m_pList->GetAt(m_pos);
    const CString& date = DateOf(*pEntry);
    // Only a date that breaks the order its entry kept there moves it: a list out of order
    // around the entry (a log of several years, say) keeps it where it stood.
    if (FitsAt(m_pos, date) || !FitsAt(m_pos, DateOf(*pOld))) {
        m_pList->SetAt(m_pos, pEntry.get());
    } else {
        // Insert first: when the list cannot grow, it is left as it was.
        const POSITION moved = InsertAt(*m_pList, PlaceFor(date, m_pos), pEntry.get());
        m_pList->RemoveAt(m_pos);
        m_pos = moved;
    }
    const std::unique_ptr<CObject> pDone(pOld);
    EntryReplaced(*pDone, *pEntry.release());
}

void CSearchEditDlg::OnDelete() {
    if (!m_pos || Guarded(DateOf(*m_pList->GetAt(m_pos))))
        return;
    POSITION shown = m_pos;
    m_pList->GetNext(shown);
    if (!shown)
        shown = m_pList->GetHeadPosition();
    if (shown == m_pos)
        shown = nullptr;
    ShowEntry(shown);
    const std::unique_ptr<CObject> pOld(m_pList->GetAt(m_pos));
    m_pList->RemoveAt(m_pos);
    m_pos = shown;
    NoteChange();
    m_bDeleted = true;
    EntryRemoved(*pOld);
}

void CSearchEditDlg::NoteChange() {
    m_bChanged = true;
    if (m_changeHandler)
        m_changeHandler();
}
