// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DateOrder.h"
#include "data/RecordTraits.h"
#include "entry/TripKindList.h"
#include "platform/core/Clock.h"
#include "platform/ui/DataExchange.h"
#include "search/RecordControls.h"
#include "search/SearchEditDlg.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

// The search-and-edit dialog of one kind of record: its date and its sameness come from the
// record's traits and fields; the entry shown is copied into m_entry, whose fields the kind's
// controls exchange (RecordControls.h). A kind brings its template and builds its records.
template <class Record> class CRecordSearchDlg : public CSearchEditDlg {
    static_assert(ControlsNameFields<Record>());

protected:
    using CSearchEditDlg::CSearchEditDlg;

    void DoDataExchange(CDataExchange& dx) override {
        for (const FieldControl& control : RecordControls<Record>::controls) {
            if (!control.field)
                DDX_Text(dx, control.nId, SearchDate());
            ForFieldOf<Record>(
                control, [&](const auto& field) { Exchange(dx, control, m_entry.*field.member); });
        }
    }

    // The record the fields describe, or null when the entry dialogs would refuse it.
    virtual std::unique_ptr<Record> BuildEntry() = 0;
    // Told once an entry shown has been copied into m_entry.
    virtual void EntryCopied() {}

    static const Record& As(const CObject& entry) { return static_cast<const Record&>(entry); }

    Record m_entry;

private:
    template <class Value>
    static void Exchange(CDataExchange& dx, const FieldControl& control, Value& value) {
        if constexpr (std::is_same_v<Value, CString>) {
            if (control.bList)
                DDX_CBString(dx, control.nId, value);
            else
                DDX_Text(dx, control.nId, value);
        } else if constexpr (std::is_same_v<Value, std::int32_t> || std::is_same_v<Value, float>) {
            DDX_Text(dx, control.nId, value);
        } else if constexpr (std::is_same_v<Value, TripKind>) {
            DDX_TripKind(dx, control.nId, value);
        }
    }

    std::vector<int> EntryFields() const final {
        std::vector<int> ids;
        for (const FieldControl& control : RecordControls<Record>::controls) {
            if (control.field && !control.bDerived)
                ids.push_back(control.nId);
        }
        return ids;
    }
    const CString& DateOf(const CObject& entry) const final {
        return RecordTraits<Record>::Date(As(entry));
    }
    void CopyFrom(const CObject& entry) final {
        m_entry = As(entry);
        SearchDate() = RecordTraits<Record>::Date(m_entry);
        EntryCopied();
    }
    void ClearEntry() final {
        Record cleared;
        for (const FieldControl& control : RecordControls<Record>::controls) {
            if (control.bKeptWhenClear)
                ForFieldOf<Record>(control, [&](const auto& field) {
                    cleared.*field.member = m_entry.*field.member;
                });
        }
        m_entry = cleared;
        SearchDate().Empty();
    }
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
