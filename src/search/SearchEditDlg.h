// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ObList.h"
#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

#include <functional>
#include <memory>
#include <vector>

class CObject;

// Finds an entry of one list by its date, steps through the list, and changes or deletes the
// entry shown, on the list itself while the dialog is open. A kind of entry brings its dialog
// template, its members and their exchange, and the few steps below that know its fields.
class CSearchEditDlg : public CDialog {
    Q_OBJECT
public:
    // The list searched and edited; the current entry is its first, while the fields are empty.
    void AttachList(CObList& list);

    // An Update or a Delete has changed the list.
    bool ChangedEntries() const { return m_bChanged; }
    // Called at each such change, while the dialog stays open.
    void SetChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }
    // A Delete has removed an entry.
    bool DeletedEntries() const { return m_bDeleted; }
    // Asked before an entry of a date is changed, removed, or given that date: true refuses the
    // change (the guard has said why).
    void SetDateGuard(std::function<bool(const CString& date)> guard) {
        m_guard = std::move(guard);
    }

    POSITION m_pos = nullptr;
    CObList* m_pList = nullptr;

protected:
    CSearchEditDlg(const DialogTemplate& tmpl, QWidget* pParent);

    // Copies the entry at pos into the members, or clears them when there is none, then
    // writes every member into its field. The current entry stays as it was.
    void ShowEntry(POSITION pos);

    void OnOK() override;
    void OnCancel() override;

    // The member that the search date field exchanges.
    virtual CString& SearchDate() = 0;
    // The fields that show the entry; the search date field among them when it is the entry's
    // own date.
    virtual std::vector<int> EntryFields() const = 0;
    virtual const CString& DateOf(const CObject& entry) const = 0;
    virtual void CopyFrom(const CObject& entry) = 0;
    virtual void ClearEntry() = 0;
    // The entry that the members describe, or null when the entry dialogs would refuse it (the
    // message has been shown and the focus is on the field concerned).
    virtual std::unique_ptr<CObject> MakeEntry() = 0;
    virtual bool SameEntry(const CObject& a, const CObject& b) const = 0;
    // Whether an entry of `date` at pos keeps the list in date order there.
    virtual bool FitsAt(POSITION pos, const CString& date) const = 0;
    // Where the entry commands would put a new entry of `date`, leaving out the entry at `skip`.
    virtual POSITION PlaceFor(const CString& date, POSITION skip) const = 0;
    // Told after `now` has taken the list place of `old`, and after `old` has left the list;
    // `old` is destroyed right after.
    virtual void EntryReplaced(const CObject& old, const CObject& now);
    virtual void EntryRemoved(const CObject& old);

private:
    // Whether a field of the entry shown no longer shows what was stored; a search date alone is
    // no change when `bSearching`, since it is what Search looks for.
    bool EditPending(bool bSearching) const;
    // Before the entry shown makes way: asks whether to update it with the changes. Yes updates
    // and No drops them; both go on (true). Cancel, or an update refused, stays (false).
    bool SettleEdit(bool bSearching);
    // Stores the fields in place of the entry shown; false when they were refused.
    bool UpdateEntry();
    void KeepShownTexts();

    void OnSearch();
    // Next (forward) and Previous.
    void Step(bool bForward);
    POSITION Neighbour(bool bForward) const;
    void OnUpdateEntry();
    void OnDelete();

    // Puts `pEntry` in place of the current entry: at its place unless its date no longer sits
    // between its neighbours' dates, else where a new entry of that date would go.
    void Replace(std::unique_ptr<CObject> pEntry);

    // Records a change to the list and tells the handler.
    void NoteChange();

    // Whether the guard refuses a change to an entry of `date`.
    bool Guarded(const CString& date) const { return m_guard && m_guard(date); }

    bool m_bChanged = false;
    std::function<void()> m_changeHandler;
    std::function<bool(const CString& date)> m_guard;
    bool m_bDeleted = false;
    // The fields show the entry at m_pos; the texts they showed it with.
    bool m_bShown = false;
    std::vector<CString> m_shownTexts;
};
