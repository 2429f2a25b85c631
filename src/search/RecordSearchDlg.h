#pragma once

#include "data/DateOrder.h"
#include "data/RecordTraits.h"
#include "platform/core/Clock.h"
#include "search/SearchEditDlg.h"

#include <memory>

// The search-and-edit dialog of one kind of record: its date and its sameness come from the
// record's traits; the dialog copies records into its members and builds them from them.
template <class Record> class CRecordSearchDlg : public CSearchEditDlg {
protected:
    using CSearchEditDlg::CSearchEditDlg;

    virtual void CopyEntry(const Record& entry) = 0;
    virtual std::unique_ptr<Record> BuildEntry() = 0;

    static const Record& As(const CObject& entry) { return static_cast<const Record&>(entry); }

private:
    const CString& DateOf(const CObject& entry) const final {
        return RecordTraits<Record>::Date(As(entry));
    }
    void CopyFrom(const CObject& entry) final { CopyEntry(As(entry)); }
    std::unique_ptr<CObject> MakeEntry() final { return BuildEntry(); }
    bool SameEntry(const CObject& a, const CObject& b) const final {
        return SameFields(As(a), As(b));
    }
    bool FitsAt(POSITION pos, const CString& date) const final {
        return ::FitsAt<Record>(*m_pList, pos, date);
    }
    POSITION PlaceFor(const CString& date, POSITION skip) const final {
        return FindEntryPosition<Record>(*m_pList, date, TodayText(), skip);
    }
};
